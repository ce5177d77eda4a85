#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu's single-player button: selects single-player mode and opens the hero selection screen.
class SinglePlay : public engine::Component {
public:
    /// The hero selection screen (scene data).
    engine::Ref<engine::GameObject> shop;
    /// The control in focus on that screen (scene data).
    engine::Ref<engine::GameObject> nextDefaultButton;

    void singlePlay();
};

} // namespace game
