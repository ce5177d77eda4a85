#pragma once

#include "game/replay/GhostTrack.hpp"
#include "game/run/JumpSummary.hpp"
#include "game/tables/PowerupLevels.hpp"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace driver {

struct JumpPlan {
    /// Hero kind 0..3, or anything else for the profile's choice.
    int hero = -1;
    /// Powerup counts for the jump; none: the profile's, used up as the play button does.
    std::optional<game::Powerups> powerups;
    bool autoplay = true;
    /// Frames of the loop at most, paused ones too (10 minutes at 60 frames a second by default).
    long maxFrames = 36000;
    /// The ghost's track for the hero flown; empty: no ghost.
    std::function<std::optional<game::GhostTrack>(int hero)> ghostTrack;
    /// Asked after every frame (screenshots, tests); true ends the run there.
    std::function<bool(engine::Engine&)> stopAfter;
};

/// Frame time of headless play, fixed so that a seed always plays the same jump.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

/// Plays one single-player jump in `engine` (which draws nothing; its seed goes into the summary): registers
/// the scenes, starts the jump directly, lets the bot play if asked and runs fixed frames until the jump is
/// over or the frame limit is reached.
game::JumpSummary playJump(engine::Engine& engine, const JumpPlan& plan);

} // namespace driver
