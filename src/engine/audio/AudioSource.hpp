#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Component.hpp"

#include <memory>

namespace engine {

/// Plays clips from an object. A source has one regular playback (`play`, reports `isPlaying`, ends with
/// `stop`) and any number of layered one-shots on top (`playOneShot`, neither reported nor stopped).
///
/// Sound goes to `Mixer::current()`. With no mixer at all the source still keeps its play state on the game
/// clock, so game logic that asks `isPlaying` behaves the same with and without sound.
///
/// Changes to `volume` and `pitch` reach the playing regular voice at once (on the next call into the source,
/// and every frame). Disabling or destroying the source silences all its voices.
class AudioSource : public Component {
public:
    AudioSource();

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f; ///< 0..1
    float pitch = 1.0f;  ///< playback speed; 2 plays an octave up in half the time
    bool loop = false;
    /// Which volume control its voices follow.
    Bus bus = Bus::Effects;

    /// Starts `clip` from the beginning as the regular playback, replacing what it played.
    void play();
    /// Layers `oneShot` over whatever plays, at `volume * volumeScale` and the current pitch.
    void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    /// Ends the regular playback; one-shots carry on.
    void stop();
    /// True while the regular playback sounds: until `stop`, or until a non-looping clip has run its length
    /// divided by the pitch.
    bool isPlaying() const;

protected:
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Settings {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool operator==(const Settings&) const = default;
    };

    Mixer& mixer() const;
    void pushSettings(Mixer& m) const;

    std::uint64_t key_; // groups this source's voices in the mixer
    mutable VoiceId voice_;
    mutable std::uint64_t voiceMixer_ = 0;
    mutable Settings sent_; // what the regular voice was last told
};

} // namespace engine
