#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Limiter.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class AudioDevice;

/// Names one voice of a mixer. A voice that ended or was replaced no longer answers to its old id.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 never names a voice
    constexpr bool valid() const { return generation != 0; }
    constexpr bool operator==(const VoiceId&) const = default;
};

/// Which volume control a voice follows: sound effects or music.
enum class Bus { Effects, Music };

/// How a voice plays. `owner` groups the voices of one audio source so they can be stopped together.
struct VoiceParams {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    /// Layered one-shots are the first to be dropped when every voice is busy.
    bool oneShot = false;
    std::uint64_t owner = 0;
    Bus bus = Bus::Effects;
};

/// Mixes playing clips into a stereo float stream. Pitch resamples (linear interpolation), so a clip at
/// pitch 2 lasts half its length; a limiter keeps the sum below full scale (`Limiter::kCeiling`).
///
/// Two clocks: an SDL device pulls samples on its own thread, so voices advance with the sound card; the null
/// device has no sound and advances voices with the game clock (`Time::time()` of the current engine), so a
/// headless run reaches the same states at the same frames every time.
///
/// The most recently created mixer is `current()` until it is destroyed, which is how audio sources find it.
/// Every method is for the game thread except `render`, which the device calls; the voice table is shared
/// under a lock, and the audio thread never allocates or frees.
class Mixer {
public:
    static constexpr int kMaxVoices = 32;
    static constexpr int kSampleRate = 44100;

    /// No sound: voices advance with the game clock.
    static std::unique_ptr<Mixer> createNull(int sampleRate = kSampleRate);
    /// The sound card through SDL; without one, SDL's `dummy` driver (silent, same timing); if even that
    /// fails, the null device. Never fails. Needs no SDL subsystem to be initialised beforehand.
    static std::unique_ptr<Mixer> createDevice();

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The newest mixer still alive, or null.
    static Mixer* current();
    /// `current()`, or a silent null mixer that stands in while no one has made one.
    static Mixer& active();
    /// Tells mixers apart over the process's life (a voice id only means something to its own mixer).
    std::uint64_t serial() const { return serial_; }

    /// Starts a clip. When every voice is busy the oldest one-shot gives way; with only regular voices
    /// playing the new sound is dropped and the id is invalid.
    VoiceId play(std::shared_ptr<AudioClip> clip, const VoiceParams& params);
    void stop(VoiceId id);
    /// Stops every voice of one owner.
    void stopOwner(std::uint64_t owner);
    void setVolume(VoiceId id, float volume);
    void setPitch(VoiceId id, float pitch);
    void setLoop(VoiceId id, bool loop);
    bool isPlaying(VoiceId id) const;
    /// Voices now sounding.
    int activeVoices() const;

    /// Gain applied to the sum before the limiter.
    void setMasterVolume(float volume);
    float masterVolume() const;
    /// Gain of every voice on `bus` (0..1), on top of the voice's own volume.
    void setBusVolume(Bus bus, float volume);
    float busVolume(Bus bus) const;

    /// Holds every sound effect now playing where it is, silent, until `holdEffects(false)` lets them carry
    /// on. Music, and effects started meanwhile (the clicks of a pause panel), play on.
    void holdEffects(bool hold);

    int sampleRate() const { return sampleRate_; }
    /// "null", or the SDL driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }
    bool headless() const { return device_ == nullptr; }
    /// Plays to a sound card someone may hear: neither the null device nor SDL's silent `dummy` driver.
    bool audible() const { return device_ != nullptr && driver_ != "dummy"; }

    /// Fills `frames` interleaved stereo frames with the mix and advances the voices. The device calls this;
    /// tests call it on the null device to inspect the output.
    void render(float* out, int frames);

    /// The loudest sample `render` has produced since the last `resetPeak`.
    float peak() const;
    void resetPeak();
    /// On the null device: mix what the game clock passes over instead of skipping it, so `peak` measures
    /// a headless run as a sound card would have heard it.
    void setMetering(bool on);

private:
    struct Voice;

    explicit Mixer(int sampleRate);
    /// Brings the null device's voices up to the game clock. Call with the lock held.
    void syncClock() const;
    void advance(long frames) const;
    void mix(float* out, int frames) const;
    Voice* find(VoiceId id) const;
    void releaseFinished() const;

    int sampleRate_;
    std::string driver_ = "null";
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<std::array<Voice, kMaxVoices>> voices_;
    mutable std::mutex lock_;
    mutable long clockFrames_ = 0; // game time the null device has advanced to, in frames
    std::uint64_t startCounter_ = 0;
    float master_ = 1.0f;
    std::array<float, 2> busGain_{1.0f, 1.0f};
    mutable Limiter limiter_;
    mutable float peak_ = 0.0f;
    bool metering_ = false;
    std::uint64_t serial_;
};

} // namespace engine
