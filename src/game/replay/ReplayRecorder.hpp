#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "game/replay/Replay.hpp"

#include <functional>
#include <optional>

namespace game {

class RunStage;

/// Records each single-player jump of the scene, from its start to the frame it ends, and hands the replay
/// to `keep` (by default the data folder's replay shelf). A jump left before it ends (the menu, a restart)
/// is not kept. Runs while paused, so paused frames are recorded too.
class ReplayRecorder : public engine::Component {
public:
    inline static engine::CurrentInstance<ReplayRecorder> Instance;

    /// The clock as the scene began to build, before anything drew a random number.
    ClockMoment sceneStart;
    /// Where a finished recording goes; empty: the replay shelf of the process's storage.
    std::function<void(const Replay&)> keep;

    /// A single-player jump starts now: the direct start as the scene builds, or the play button.
    void runStarting(ReplayStart start);
    bool recording() const { return replay_.has_value(); }

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void record(RunStage& stage);
    void samplePose(RunStage& stage);
    void finish(RunStage& stage);

    std::optional<Replay> replay_;
    engine::Ref<RunStage> stage_;
    long gameFrames_ = 0;
    double startedAt_ = 0.0; // as the summary counts seconds
    std::optional<float> countdownAt_;
    float nextPoseAt_ = 0.0f;
};

} // namespace game
