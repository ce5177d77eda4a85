// A screen's back button.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The back button of a screen: returns to the menu by loading the game scene anew.
class Back : public engine::Component {
public:
    /// Click, "Back" event, hides the button's panel, reloads the game scene at the end of the frame.
    void back();
};

} // namespace game
