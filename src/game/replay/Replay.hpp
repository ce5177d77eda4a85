#pragma once

#include "engine/core/Random.hpp"
#include "game/replay/GhostTrack.hpp"
#include "game/tables/PowerupLevels.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

/// What gameplay saw of the input in one frame (after the user interface took its share), with the frame's
/// length and the two switches that change a flight from outside it.
struct FrameInput {
    float dt = 0.0f; ///< the frame's length as the engine took it
    bool paused = false;
    bool muted = false; ///< muted sounds draw no random pitch
    bool mouse = false;
    bool mouseDown = false;
    bool mouseUp = false;
    bool space = false;
    bool spaceDown = false;
    bool spaceUp = false;
    bool touchSupported = false;
    bool touchBegan = false;
    std::uint8_t touches = 0;

    bool operator==(const FrameInput&) const = default;
};

/// `count` frames in a row with the same input.
struct FrameRun {
    std::uint32_t count = 0;
    FrameInput input;
};

/// The engine's clock and random numbers at one moment.
struct ClockMoment {
    engine::Random::State random{};
    float time = 0.0f;
    float accumulator = 0.0f;

    static ClockMoment of(const engine::Engine& engine);
    void restore(engine::Engine& engine) const;
};

/// How the recorded jump began: straight from the scene's build, from the play button in the menus, or from
/// the pause panel's Restart, whose rebuilt scene presses the mode and play buttons itself as it starts.
enum class ReplayStart : std::uint8_t { Direct = 0, Menu = 1, Restart = 2 };

/// Everything that decides a single-player jump, from its start to the frame it ended.
struct Replay {
    std::string gameVersion;
    std::uint64_t seed = 0; ///< reported in the summary
    int hero = 0;
    Powerups powerups{};
    ReplayStart start = ReplayStart::Direct;
    ClockMoment scene; ///< as the scene began to build
    ClockMoment run;   ///< as the play button started the jump (menu start only; a restart reaches it)
    /// The save file as the jump began: every value the flight reads.
    std::string profile;
    std::vector<FrameRun> frames;
    GhostTrack ghost;
    /// The summary line of the jump as it was flown.
    std::string summary;

    /// Frames recorded.
    long frameCount() const;
    /// Adds one frame, joining the last run when the input is the same.
    void addFrame(const FrameInput& input);
};

} // namespace game
