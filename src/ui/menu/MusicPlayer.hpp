#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class RunStage;

/// The music: a menu loop and a flight loop on the music volume, crossfaded when the run's world shows or
/// goes, ducked under the countdown and the end window, and faded out while the profile's sound switch is
/// off. It lives beside the sound object, across scene loads, and finds each new scene's stage itself.
/// Without loops (a run with no sound card synthesizes none) it does nothing.
class MusicPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> menu;
    engine::Ref<engine::AudioSource> flight;

    /// Seconds of game time a full crossfade takes.
    static constexpr float kFadeSeconds = 1.5f;
    /// Share of the volume left under the countdown and the end window.
    static constexpr float kDucked = 0.35f;

    /// Where the two loops' volumes are heading now.
    struct Mix {
        float menu = 0.0f;
        float flight = 0.0f;
    };
    Mix target();

protected:
    void update() override;

private:
    static void drive(engine::AudioSource* loop, float target, float step);
    RunStage* stage();

    engine::Ref<RunStage> stage_;
};

} // namespace game
