#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu's quit button. On a phone the game never ends itself; on a desktop Quit ends it, after the
/// interstitial it asks for has been closed (at once when none shows).
class Quit : public engine::Component {
public:
    /// Click, "Quit" event, asks for an interstitial, then ends the game once nothing covers the menu.
    void quit();

protected:
    void update() override;

private:
    bool quitting_ = false;
};

} // namespace game
