#include "driver/JumpSession.hpp"

#include "driver/PilotEyes.hpp"
#include "engine/core/Engine.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "scenes/GameScene.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace driver {

namespace {

double hundredths(double v) {
    return std::round(v * 100.0) / 100.0;
}

} // namespace

std::string JumpSummary::toJson() const {
    nlohmann::ordered_json j;
    j["hero"] = hero;
    j["seed"] = seed;
    j["frames"] = frames;
    j["seconds"] = hundredths(seconds);
    j["distance"] = distance;
    j["coins"] = coins;
    j["boosts"] = boosts;
    j["rims"] = rims;
    j["hits"] = hits;
    j["frontflips"] = frontflips;
    j["backflips"] = backflips;
    j["altitude"] = hundredths(altitude);
    j["longestair"] = hundredths(longestair);
    j["end"] = end;
    return j.dump();
}

JumpSummary JumpSummary::ofRecord(const game::RunStage& stage) {
    using game::ScoreManager;
    JumpSummary s;
    s.hero = stage.heroKind();
    s.distance = ScoreManager::distance;
    s.coins = ScoreManager::coins;
    s.boosts = ScoreManager::boosts;
    s.rims = ScoreManager::rims;
    s.hits = ScoreManager::hits;
    s.frontflips = ScoreManager::frontflips;
    s.backflips = ScoreManager::backflips;
    s.altitude = ScoreManager::altitude;
    s.longestair = ScoreManager::longestair;
    return s;
}

JumpSummary playJump(engine::Engine& engine, const JumpPlan& plan) {
    scenes::registerScenes(engine, {true, plan.hero, plan.powerups});
    if (plan.autoplay) engine.input().setSource(makeAutoPilot(engine));
    engine.loadSceneNow(scenes::kGameScene);

    engine::Ref<game::RunStage> stage = game::RunStage::find(engine);
    const long firstFrame = engine.timeState().frameCount;
    long frames = 0;
    bool stopped = false;
    while (stage && !stage->jumpOver() && frames < plan.maxFrames && !engine.quitRequested() && !stopped) {
        engine.frame(kHeadlessFrameTime);
        ++frames;
        stopped = plan.stopAfter && plan.stopAfter(engine);
    }
    JumpSummary s = stage ? JumpSummary::ofRecord(*stage) : JumpSummary{};
    s.seed = plan.seed;
    // Paused frames ran no game time and leave the frame count alone.
    s.frames = engine.timeState().frameCount - firstFrame;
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
