#pragma once

#include <optional>
#include <vector>

namespace game {

/// The main body's pose at one moment of a recorded jump.
struct PoseSample {
    float t = 0.0f; ///< seconds of game time since the countdown began
    float x = 0.0f; ///< world position
    float y = 0.0f;
    float angle = 0.0f; ///< degrees, counter-clockwise, not wrapped: flips keep adding up
};

/// A recorded jump's main-body path at a low rate: what the ghost of that jump flies along.
struct GhostTrack {
    /// Seconds of game time between samples.
    static constexpr float kSampleInterval = 0.1f;

    /// In order of `t`.
    std::vector<PoseSample> samples;
    /// The metres the jump reached.
    int distance = 0;

    /// The pose at `t`, linear between the samples around it; before the first sample the first, after the
    /// last the last. None for an empty track.
    std::optional<PoseSample> at(float t) const;
};

} // namespace game
