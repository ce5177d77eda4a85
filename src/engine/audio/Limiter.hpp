#pragma once

namespace engine {

/// Keeps a stereo stream under a ceiling: the gain drops at once to whatever the loudest frame needs and
/// recovers smoothly, so a pile of loud sounds gets quieter for a moment instead of clipping.
class Limiter {
public:
    /// About -1 dBFS, a little room for the card's own converters.
    static constexpr float kCeiling = 0.89f;
    static constexpr float kReleaseSeconds = 0.12f;

    explicit Limiter(int sampleRate);

    /// Limits `frames` interleaved stereo frames in place. Non-finite samples become silence.
    void process(float* samples, int frames);
    /// The gain on the last frame processed (1 when nothing had to give).
    float gain() const { return gain_; }

private:
    float release_; // share of the way back to unity gain per frame
    float gain_ = 1.0f;
};

} // namespace engine
