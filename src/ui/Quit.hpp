#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu's quit button. It never ends the app: it asks for an interstitial and returns to the menu.
class Quit : public engine::Component {
public:
    /// Click, "Quit" event, hides the button's panel, asks for an interstitial, reloads the game scene at the
    /// end of the frame.
    void quit();
};

} // namespace game
