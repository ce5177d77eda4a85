#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// What the menu's mode buttons share: the screen they open and the control in focus there.
class ModeButton : public engine::Component {
public:
    /// The hero selection screen (scene data).
    engine::Ref<engine::GameObject> shop;
    /// The control in focus on that screen (scene data).
    engine::Ref<engine::GameObject> nextDefaultButton;

protected:
    /// Click, `selectMode(mode)` (0 single player, 1 trial, 2 marathon), the button's panel closed, `shop`
    /// opened and `nextDefaultButton` selected and remembered. The powerup copies of the last single-player
    /// run stay in the record, but are no longer the profile's to give back.
    void chooseMode(int mode);
};

} // namespace game
