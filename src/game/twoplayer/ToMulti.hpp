#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The match result window's continue control: a release of the primary mouse button or the space key, or a
/// finger on a touch screen, asks for an interstitial and reloads the game scene at once, back to the menu.
class ToMulti : public engine::Component {
protected:
    void update() override;
};

} // namespace game
