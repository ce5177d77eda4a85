#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Engine;
}

namespace game {

/// The menu's sound switch, on a button whose image shows the switch's state. The state itself is the
/// profile's `mute` field (0 sound on, anything else off), so it comes back at the next start.
class Mute : public engine::Component {
public:
    /// Shown while sound is off (scene data).
    engine::Sprite mute;
    /// Shown while sound is on (scene data); `not` is a C++ keyword, hence the underscore.
    engine::Sprite not_;

    /// Puts the sprite of the current state on the button's image.
    void updateSprite();
    /// Flips the switch and saves the profile. The click goes first, so it is heard when switching sound off
    /// and not when switching it on; the event names the state switched from ("Mute:OFF" when turning sound
    /// back on). Does nothing without a profile.
    void toggleMute();
    /// The same from anywhere (the M key): flips the switch, saves, and every sound switch shown follows.
    static void toggle(engine::Engine& engine);

protected:
    void onEnable() override;
};

} // namespace game
