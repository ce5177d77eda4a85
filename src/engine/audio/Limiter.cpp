#include "engine/audio/Limiter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * float(std::max(sampleRate, 1))))) {}

void Limiter::process(float* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        float& l = samples[2 * f];
        float& r = samples[2 * f + 1];
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        float loudest = std::max(std::abs(l), std::abs(r));
        float needed = loudest > kCeiling ? kCeiling / loudest : 1.0f;
        // Instant attack keeps every frame under the ceiling; the slow release avoids pumping.
        gain_ = std::min(needed, gain_ + (1.0f - gain_) * release_);
        // The clamp only catches the rounding of ceiling / loudest * loudest.
        l = std::clamp(l * gain_, -kCeiling, kCeiling);
        r = std::clamp(r * gain_, -kCeiling, kCeiling);
    }
}

} // namespace engine
