#pragma once

#include "game/flow/ModeButton.hpp"

namespace game {

/// The menu's single-player button: selects single-player mode and opens the hero selection screen.
class SinglePlay : public ModeButton {
public:
    void singlePlay();
};

} // namespace game
