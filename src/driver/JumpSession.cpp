#include "driver/JumpSession.hpp"

#include "driver/PilotEyes.hpp"
#include "engine/core/Engine.hpp"
#include "game/flow/RunStage.hpp"
#include "scenes/GameScene.hpp"


namespace driver {

game::JumpSummary playJump(engine::Engine& engine, const JumpPlan& plan) {
    scenes::registerScenes(engine, {true, plan.hero, plan.powerups});
    if (plan.autoplay) engine.input().setSource(makeAutoPilot(engine));
    engine.loadSceneNow(scenes::kGameScene);

    engine::Ref<game::RunStage> stage = game::RunStage::find(engine);
    long frames = 0;
    bool stopped = false;
    while (stage && !stage->jumpOver() && frames < plan.maxFrames && !engine.quitRequested() && !stopped) {
        engine.frame(kHeadlessFrameTime);
        ++frames;
        stopped = plan.stopAfter && plan.stopAfter(engine);
    }
    game::JumpSummary s = stage ? game::JumpSummary::ofRecord(*stage) : game::JumpSummary{};
    s.seed = plan.seed;
    s.frames = frames;
    s.seconds = engine.timeState().time;
    if (!stage) {
        s.end = "no-hero";
    } else if (stage->jumpOver()) {
        s.end = "rest";
    } else if (stopped) {
        s.end = "stopped";
    } else {
        s.end = engine.quitRequested() ? "quit" : "frame-limit";
    }
    return s;
}

} // namespace driver
