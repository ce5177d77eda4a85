#include "driver/JumpWatch.hpp"

#include "engine/core/Engine.hpp"
#include "game/run/RunStage.hpp"

namespace driver {

bool JumpWatch::settled() const {
    return !stage_ || !stage_->transitionRunning();
}

std::optional<game::JumpSummary> JumpWatch::afterFrame(engine::Engine& engine) {
    if (!stage_) {
        // A new game scene: nothing flown in it yet.
        stage_ = game::RunStage::find(engine);
        flying_ = over_ = false;
        if (!stage_) return std::nullopt;
    }
    // Only frames that ran game time count: a paused frame leaves the engine's frame count where it was.
    const long frameCount = engine.timeState().frameCount;
    const bool gameFrame = frameCount != seenFrameCount_;
    seenFrameCount_ = frameCount;
    // The same stage can fly another turn.
    if (over_ && !stage_->jumpOver()) flying_ = over_ = false;
    if (!flying_ && stage_->hero()) {
        flying_ = true;
        frames_ = 0;
        startedAt_ = engine.timeState().time;
    }
    if (!flying_ || over_) return std::nullopt;
    if (gameFrame) ++frames_;
    if (!stage_->jumpOver()) return std::nullopt;
    over_ = true;
    ++finished_;
    return game::JumpSummary::atRest(*stage_, engine.seed(), frames_, engine.timeState().time - startedAt_);
}

} // namespace driver
