/*
 * Builds mono sounds as float samples: a generator makes the buffer, chained operations change it
 * in place, and `clip` copies it out as a one-channel clip. The generators get their length and
 * rate from `silence`, and that rate turns later seconds and hertz into samples. Operations act in
 * call order, so a gain before a mix leaves the added sound alone. Samples may pass full scale on
 * the way, as nothing limits them until `clip`.
 */
#include "engine/audio/Synth.hpp"

#include "engine/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Rounds to the nearest sample, so 0.25 s at 44100 gives 11025. Zero, negative, NaN and infinite
// lengths give 0.
std::size_t frames(float seconds, int rate) {
    return seconds > 0.0f && std::isfinite(seconds) ? std::size_t(std::lround(double(seconds) * rate)) : 0;
}

/// One period of a wave at phase 0..1, peaking at 1.
float wave(Synth::Wave w, double phase) {
    auto p = float(phase);
    switch (w) {
    case Synth::Wave::Sine:
        return std::sin(2.0f * std::numbers::pi_v<float> * p);
    case Synth::Wave::Square:
        return p < 0.5f ? 1.0f : -1.0f;
    case Synth::Wave::Triangle:
        return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Synth::Wave::Saw:
        return 2.0f * p - 1.0f;
    }
    return 0.0f;
}

/// Uniform in [-1, 1), from the top 53 bits of the next splitmix64 value.
float noiseSample(std::uint64_t& state) {
    return float(double(splitmix64(state) >> 11) / double(1ull << 53)) * 2.0f - 1.0f;
}

// Share of the gap to the input that a one-pole filter closes per sample: 0 at 0 Hz, nearing 1 as
// `hz` grows. 1000 Hz at 44100 gives about 0.13.
float onePoleFactor(float hz, int rate) {
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * std::max(hz, 0.0f) / float(rate));
}

} // namespace

Synth Synth::silence(float seconds, int sampleRate) {
    int rate = sampleRate > 0 ? sampleRate : kSampleRate;
    return Synth(rate, std::vector<float>(frames(seconds, rate), 0.0f));
}

Synth Synth::tone(Wave w, float hz, float seconds, int sampleRate) {
    return sweep(w, hz, hz, seconds, sampleRate);
}

Synth Synth::sweep(Wave w, float fromHz, float toHz, float seconds, int sampleRate) {
    Synth s = silence(seconds, sampleRate);
    std::size_t n = s.samples_.size();
    // Both ends are raised to at least 1 Hz, so the ratio never divides by zero. From 220 to 880
    // the ratio is 4, and halfway through the pitch is 220 * 4^0.5 = 440.
    double from = std::max(double(fromHz), 1.0);
    double ratio = std::max(double(toHz), 1.0) / from;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        s.samples_[i] = wave(w, phase);
        double hz = from * std::pow(ratio, double(i) / double(n));
        // Adding up phase step by step keeps the wave continuous while the frequency changes;
        // dropping the whole part keeps it in the range `wave` expects.
        phase += hz / s.sampleRate_;
        phase -= std::floor(phase);
    }
    return s;
}

Synth Synth::noise(Noise colour, float seconds, std::uint64_t seed, int sampleRate) {
    Synth s = silence(seconds, sampleRate);
    std::uint64_t state = seed;
    float brown = 0.0f;
    for (float& x : s.samples_) {
        float white = noiseSample(state);
        if (colour == Noise::White) {
            x = white;
            continue;
        }
        // A leaky integrator keeps the walk from drifting off while leaving the low end.
        brown = brown * 0.995f + white * 0.1f;
        x = brown;
    }
    // The integrator can go well beyond 1 (its bound is 0.1 / 0.005 = 20), so the level is set
    // afterwards from the real peak.
    if (colour == Noise::Brown) s.normalize(0.9f);
    return s;
}

Synth& Synth::envelope(const Adsr& adsr) {
    std::size_t n = samples_.size();
    if (n == 0) return *this;
    float rate = float(sampleRate_);
    float attack = std::max(adsr.attack, 0.0f) * rate;
    float decay = std::max(adsr.decay, 0.0f) * rate;
    float release = std::max(adsr.release, 0.0f) * rate;
    float sustain = std::clamp(adsr.sustain, 0.0f, 1.0f);
    float last = float(n - 1);
    for (std::size_t i = 0; i < n; ++i) {
        auto t = float(i);
        float level = sustain;
        // A zero attack or decay fails its test, so neither division sees a zero.
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0f + (sustain - 1.0f) * (t - attack) / decay;
        }
        // The release scales whatever level the sound has reached, and ends at zero on the last sample.
        float toEnd = last - t;
        if (toEnd < release) level *= toEnd / release;
        samples_[i] *= level;
    }
    // With no attack or no release the ramps leave the ends unscaled, so both are forced to zero.
    samples_.front() = 0.0f;
    samples_.back() = 0.0f;
    return *this;
}

Synth& Synth::gain(float factor) {
    for (float& x : samples_) x *= factor;
    return *this;
}

float Synth::peak() const {
    float p = 0.0f;
    for (float x : samples_) p = std::max(p, std::abs(x));
    return p;
}

Synth& Synth::normalize(float target) {
    float p = peak();
    return p > 0.0f ? gain(target / p) : *this;
}

Synth& Synth::tremolo(float hz, float depth) {
    const double step = 2.0 * std::numbers::pi * double(hz) / sampleRate_;
    const float d = std::clamp(depth, 0.0f, 1.0f);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= 1.0f - d * 0.5f * (1.0f - float(std::cos(step * double(i))));
    return *this;
}

Synth& Synth::lowPass(float hz) {
    float a = onePoleFactor(hz, sampleRate_);
    float y = 0.0f;
    for (float& x : samples_) x = y += a * (x - y);
    return *this;
}

Synth& Synth::highPass(float hz) {
    float a = onePoleFactor(hz, sampleRate_);
    float low = 0.0f;
    for (float& x : samples_) {
        // `low` tracks the slow part of the signal, and taking it away leaves the high part.
        low += a * (x - low);
        x -= low;
    }
    return *this;
}

Synth& Synth::mix(const Synth& other, float at, float g) {
    return mixAt(other, frames(at, sampleRate_), g);
}

Synth& Synth::mixAt(const Synth& other, std::size_t offset, float g) {
    // A sound at another rate is resampled on the way in.
    double step = double(other.sampleRate_) / sampleRate_;
    // At 22050 into 44100 the step is 0.5, so 100 source samples fill 200 here.
    auto count = std::size_t(double(other.samples_.size()) / step);
    if (samples_.size() < offset + count) samples_.resize(offset + count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        double pos = double(i) * step;
        auto j = std::size_t(pos);
        float a = other.samples_[j];
        float b = j + 1 < other.samples_.size() ? other.samples_[j + 1] : a;
        samples_[offset + i] += g * (a + (b - a) * float(pos - double(j)));
    }
    return *this;
}

Synth& Synth::append(const Synth& other) {
    return mixAt(other, samples_.size(), 1.0f);
}

Synth& Synth::makeLoop(float seconds) {
    // At most half the sound, so the start and the tail never overlap.
    std::size_t fade = std::min(frames(seconds, sampleRate_), samples_.size() / 2);
    if (fade == 0) return *this;
    std::size_t tail = samples_.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        float t = float(i) / float(fade);
        // Equal-power fade: the level stays even through the seam of uncorrelated noise.
        float in = std::sin(t * std::numbers::pi_v<float> / 2.0f);
        float out = std::cos(t * std::numbers::pi_v<float> / 2.0f);
        // At i = 0 only the tail counts, so the new start carries on from the new end: 1000
        // samples with a fade of 100 become 900, and old sample 900 follows 899.
        samples_[i] = samples_[i] * in + samples_[tail + i] * out;
    }
    samples_.resize(tail);
    return *this;
}

std::shared_ptr<AudioClip> Synth::clip(std::string name) const {
    std::vector<float> out(samples_.size());
    // The finite test is needed because clamping passes NaN through; infinities become silence
    // too, not full scale.
    std::transform(samples_.begin(), samples_.end(), out.begin(),
                   [](float x) { return std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f; });
    return AudioClip::fromFloat(std::move(name), sampleRate_, 1, std::move(out));
}

} // namespace engine
