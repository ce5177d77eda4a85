#pragma once

#include "driver/JumpSession.hpp"
#include "engine/core/Ref.hpp"

#include <optional>

namespace engine {
class Engine;
}

namespace game {
class RunStage;
}

namespace driver {

/// Notices every jump that ends in the running game scene, whoever played it, and sums it up: frames and
/// seconds count from the frame the hero was first flown, frames only those that ran game time (none of a
/// pause), so a paused jump sums up as the same jump unpaused. The engine's seed goes into every summary.
class JumpWatch {
public:
    /// Call after every frame: the summary of a jump that ended in it.
    std::optional<game::JumpSummary> afterFrame(engine::Engine& engine);
    long finished() const { return finished_; }
    /// Nothing is left to show of the last jump: no end-of-run transition is still zooming towards its
    /// window.
    bool settled() const;

private:
    engine::Ref<game::RunStage> stage_;
    bool flying_ = false;
    bool over_ = false;
    long frames_ = 0;
    long seenFrameCount_ = -1;
    double startedAt_ = 0.0;
    long finished_ = 0;
};

} // namespace driver
