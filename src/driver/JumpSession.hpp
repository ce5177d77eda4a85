#pragma once

#include "game/tables/PowerupLevels.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace game {
class RunStage;
}

namespace driver {

/// How a headless jump went.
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
};

struct JumpPlan {
    /// Hero kind 0..3, or anything else for the profile's choice.
    int hero = -1;
    /// Powerup counts for the jump; none: the profile's, used up as the play button does.
    std::optional<game::Powerups> powerups;
    /// Reported in the summary; the engine was made with it.
    std::uint64_t seed = 1;
    bool autoplay = true;
    /// Frames of the loop at most, paused ones too (10 minutes at 60 frames a second by default).
    long maxFrames = 36000;
    /// Asked after every frame (screenshots, tests); true ends the run there.
    std::function<bool(engine::Engine&)> stopAfter;
};

/// Frame time of headless play, fixed so that a seed always plays the same jump.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

/// Plays one single-player jump in `engine` (which draws nothing and was made with `plan.seed`): registers
/// the scenes, starts the jump directly, lets the bot play if asked and runs fixed frames until the jump is
/// over or the frame limit is reached.
JumpSummary playJump(engine::Engine& engine, const JumpPlan& plan);

} // namespace driver
