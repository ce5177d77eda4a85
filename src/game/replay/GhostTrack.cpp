/*
 * Finds a pose on a recorded track by binary search and linear mixing, which needs the samples
 * sorted by time.
 */
#include "game/replay/GhostTrack.hpp"

#include <algorithm>

namespace game {

std::optional<PoseSample> GhostTrack::at(float t) const {
    if (samples.empty()) return std::nullopt;
    if (t <= samples.front().t) return samples.front();
    if (t >= samples.back().t) return samples.back();
    const auto later = std::upper_bound(samples.begin(), samples.end(), t,
                                        [](float v, const PoseSample& s) { return v < s.t; });
    const PoseSample& b = *later;
    const PoseSample& a = *(later - 1);
    const float span = b.t - a.t;
    // For t = 0.25 between samples at 0.2 and 0.3, `k` is 0.5, so the pose lies halfway.
    const float k = span > 0.0f ? (t - a.t) / span : 1.0f;
    auto mix = [k](float from, float to) { return from + (to - from) * k; };
    return PoseSample{t, mix(a.x, b.x), mix(a.y, b.y), mix(a.angle, b.angle)};
}

} // namespace game
