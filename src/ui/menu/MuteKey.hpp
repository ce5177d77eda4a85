#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The M key switches sound off and on wherever the game is, paused or not, as the menu's sound switch
/// does (the same click, event and save).
class MuteKey : public engine::Component {
protected:
    void awake() override;
    void update() override;
};

} // namespace game
