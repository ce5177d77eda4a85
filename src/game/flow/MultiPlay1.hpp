#pragma once

#include "game/flow/ModeButton.hpp"

namespace game {

/// A two-player button of the menu: selects the mode in `whichMulti` and opens the hero selection screen.
class MultiPlay1 : public ModeButton {
public:
    /// 1 trial, 2 marathon (scene data).
    int whichMulti = 0;

    void multiPlay();
};

} // namespace game
