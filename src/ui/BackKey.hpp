#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// On a screen's Back button: Escape, and so a controller's B, presses it as a click would, while the button
/// can be pressed and no other window (a modal it is not part of) is open over it.
class BackKey : public engine::Component {
protected:
    void update() override;
};

} // namespace game
