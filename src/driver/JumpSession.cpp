#include "driver/JumpSession.hpp"

#include "driver/JumpWatch.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/core/Engine.hpp"
#include "game/run/RunStage.hpp"
#include "scenes/GameScene.hpp"

namespace driver {

game::JumpSummary playJump(engine::Engine& engine, const JumpPlan& plan) {
    scenes::registerScenes(engine, {true, plan.hero, plan.powerups, plan.ghostTrack});
    if (plan.autoplay) engine.input().setSource(makeAutoPilot(engine));
    engine.loadSceneNow(scenes::kGameScene);

    engine::Ref<game::RunStage> stage = game::RunStage::find(engine);
    // A finished jump is summed up as every other one is; the rest is told here.
    JumpWatch watch;
    std::optional<game::JumpSummary> ended;
    const long firstFrame = engine.timeState().frameCount;
    long frames = 0;
    bool stopped = false;
    while (stage && !ended && frames < plan.maxFrames && !engine.quitRequested() && !stopped) {
        engine.frame(kHeadlessFrameTime);
        ++frames;
        ended = watch.afterFrame(engine);
        stopped = plan.stopAfter && plan.stopAfter(engine);
    }
    if (ended) return *ended;
    game::JumpSummary s = stage ? game::JumpSummary::ofRecord(*stage) : game::JumpSummary{};
    s.seed = engine.seed();
    // Paused frames ran no game time and leave the frame count alone.
    s.frames = engine.timeState().frameCount - firstFrame;
    s.seconds = engine.timeState().time;
    if (!stage) {
        s.end = "no-hero";
    } else if (stopped) {
        s.end = "stopped";
    } else {
        s.end = engine.quitRequested() ? "quit" : "frame-limit";
    }
    return s;
}

} // namespace driver
