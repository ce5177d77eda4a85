#pragma once

#include "engine/core/Input.hpp"
#include "game/replay/Replay.hpp"
#include "game/run/JumpSummary.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace driver {

/// Gives gameplay exactly what a replay's frame says it saw.
class ReplayInput : public engine::InputSource {
public:
    void poll(engine::InputState& next) override;
    /// The frame about to run.
    game::FrameInput frame;
    /// Runs once, at the next poll: where the play button's press came in the recorded frame.
    std::function<void()> atNextPoll;
};

struct ReplayPlan {
    /// Wraps the replay's input (a window's own events around it); none: the replay's input alone.
    std::function<std::unique_ptr<engine::InputSource>(std::unique_ptr<engine::InputSource>)> wrapInput;
    /// Called before each frame with its length (a window waits for it).
    std::function<void(float dt)> pace;
    /// Asked after every frame (screenshots); true ends the replay there.
    std::function<bool(engine::Engine&)> stopAfter;
};

/// How a replay went.
struct ReplayResult {
    /// The jump's summary once it ended; else the run record as the replay stopped.
    game::JumpSummary summary;
    /// The jump ended on the recorded frame that ended it.
    bool ended = false;
    /// The replay was stopped on purpose (`stopAfter`, a closed window) before its end.
    bool stopped = false;
    /// Why the replay differs from the jump when it does: it ended early or did not end.
    std::string divergence;
};

/// Plays `replay` in `engine` (fresh, with the platform services already in place: a scratch storage that
/// holds the replay's save file): builds the scene as the jump's start did, restores the clock and the
/// random numbers, and runs the recorded frames with their lengths and input. The user interface takes
/// nothing and the pause control is off; recorded pauses are played as pauses.
ReplayResult playReplay(engine::Engine& engine, const game::Replay& replay, const ReplayPlan& plan = {});

} // namespace driver
