#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu's achievements button: opens the game services' achievements screen.
class Achievements : public engine::Component {
public:
    void loadAchievements();
};

} // namespace game
