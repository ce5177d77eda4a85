#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// A two-player button of the menu: selects the mode in `whichMulti` and opens the hero selection screen.
class MultiPlay1 : public engine::Component {
public:
    /// The hero selection screen (scene data).
    engine::Ref<engine::GameObject> shop;
    /// The control in focus on that screen (scene data).
    engine::Ref<engine::GameObject> nextDefaultButton;
    /// 1 trial, 2 marathon (scene data).
    int whichMulti = 0;

    void multiPlay();
};

} // namespace game
