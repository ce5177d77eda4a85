// The menu's statistics button.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu's statistics button. It leaves the menu; the same button's scene binding shows the screen.
class Statistics : public engine::Component {
public:
    /// Click, "Statistics" event, hides the button's panel.
    void statistics();
};

} // namespace game
