#pragma once

#include <cstdint>
#include <string>

namespace game {

class RunStage;

/// How a jump went: the line a headless run prints for it, and what a replay must give again.
struct JumpSummary {
    int hero = 0;
    std::uint64_t seed = 0;
    long frames = 0;      ///< that ran game time: paused ones are left out
    double seconds = 0.0; ///< simulated
    int distance = 0;
    int coins = 0;
    int boosts = 0;
    int rims = 0;
    int hits = 0;
    int frontflips = 0;
    int backflips = 0;
    float altitude = 0.0f;
    float longestair = 0.0f;
    /// "rest" (the hero came to rest with an empty bar), "frame-limit", "stopped" (by the caller), "quit" or
    /// "no-hero".
    std::string end;

    /// One line of JSON, keys in the order above.
    std::string toJson() const;

    /// The hero and the run record's results of the jump on `stage`; the caller fills in the rest.
    static JumpSummary ofRecord(const game::RunStage& stage);
    /// A jump on `stage` that came to rest: its record, with `frames` game frames and `seconds` of game time
    /// since it was first flown.
    static JumpSummary atRest(const game::RunStage& stage, std::uint64_t seed, long frames, double seconds);
};

} // namespace game
