#pragma once

#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Attack, decay, sustain level and release of a volume envelope. Attack, decay and release are seconds; the
/// sustain level (0..1) holds from the end of the decay to the start of the release, which ends the sound.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.05f;
};

/// A mono sound under construction. Every generator is deterministic (noise comes from its seed), so the
/// clips made at start-up are the same on every run. Operations chain:
///
///     auto ding = Synth::tone(Synth::Wave::Sine, 1320, 0.25f).envelope({0.002f, 0.05f, 0.4f,
///     0.15f}).clip("coin");
class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Saw };
    enum class Noise { White, Brown };
    static constexpr int kSampleRate = 44100;

    static Synth silence(float seconds, int sampleRate = kSampleRate);
    /// A steady tone at full scale.
    static Synth tone(Wave wave, float hz, float seconds, int sampleRate = kSampleRate);
    /// A tone whose frequency glides from `fromHz` to `toHz` (exponentially, as the ear hears pitch).
    static Synth sweep(Wave wave, float fromHz, float toHz, float seconds, int sampleRate = kSampleRate);
    /// White noise, or brown noise (integrated white, a deep rumble), peaking near full scale.
    static Synth noise(Noise colour, float seconds, std::uint64_t seed, int sampleRate = kSampleRate);

    /// Shapes the volume; the sound is silent at its first and last sample.
    Synth& envelope(const Adsr& adsr);
    Synth& gain(float factor);
    /// Scales so that the loudest sample is `peak` (nothing happens to silence).
    Synth& normalize(float peak = 1.0f);
    /// Swings the volume between 1 and 1 - `depth` at `hz` (a sine), starting at the top.
    Synth& tremolo(float hz, float depth);
    /// One-pole low-pass: softens everything above `hz`.
    Synth& lowPass(float hz);
    /// One-pole high-pass: thins out everything below `hz`.
    Synth& highPass(float hz);
    /// Adds `other` (times `gain`) starting `at` seconds in; the sound grows if `other` runs past its end.
    Synth& mix(const Synth& other, float at = 0.0f, float gain = 1.0f);
    /// Appends `other` after the end.
    Synth& append(const Synth& other);
    /// Cross-fades the last `seconds` into the start and drops them, so the sound loops without a click.
    Synth& makeLoop(float seconds);

    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    float length() const { return float(samples_.size()) / float(sampleRate_); }
    float peak() const;

    /// The finished sound as a clip, clamped to -1..1.
    std::shared_ptr<AudioClip> clip(std::string name) const;

private:
    Synth(int sampleRate, std::vector<float> samples)
        : sampleRate_(sampleRate), samples_(std::move(samples)) {}
    Synth& mixAt(const Synth& other, std::size_t offset, float gain);

    int sampleRate_;
    std::vector<float> samples_;
};

} // namespace engine
