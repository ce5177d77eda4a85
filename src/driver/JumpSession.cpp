#include "driver/JumpSession.hpp"

#include "driver/PilotEyes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "scenes/GameScene.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

namespace driver {

namespace {

double hundredths(double v) {
    return std::round(v * 100.0) / 100.0;
}

void reportProgress(std::ostream& out, const game::RunStage& stage, double seconds) {
    const engine::Rigidbody2D* body = stage.hero();
    if (!body) return;
    engine::Vec2 nose = body->transform().right();
    char line[160];
    std::snprintf(line, sizeof line,
                  "t=%.0fs distance=%dm height=%.1fm speed=%.1f heading=%.0f energy=%.0f\n", seconds,
                  game::ScoreManager::distance, static_cast<double>(game::ScoreManager::currentAltitude),
                  static_cast<double>(body->speed()), std::atan2(nose.y, nose.x) * 57.29578,
                  static_cast<double>(stage.bar ? stage.bar->value() : 0.0f));
    out << line << std::flush;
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

JumpSummary playJump(engine::Engine& engine, const JumpPlan& plan, std::ostream* progress) {
    scenes::registerScenes(engine, {true, plan.hero, plan.powerups});
    if (plan.autoplay) engine.input().setSource(makeAutoPilot(engine));
    engine.loadSceneNow(scenes::kGameScene);

    JumpSummary s;
    s.seed = plan.seed;
    engine::Ref<game::RunStage> stage = game::RunStage::find(engine);
    double nextReport = plan.progressEvery;
    bool stopped = false;
    while (stage && !stage->jumpOver() && s.frames < plan.maxFrames && !engine.quitRequested() && !stopped) {
        engine.frame(kHeadlessFrameTime);
        ++s.frames;
        stopped = plan.stopAfter && plan.stopAfter(engine);
        double t = engine.timeState().time;
        if (progress && plan.progressEvery > 0.0f && t >= nextReport) {
            reportProgress(*progress, *stage, t);
            nextReport += plan.progressEvery;
        }
    }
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
    if (stage) s.hero = stage->heroKind();
    using game::ScoreManager;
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

} // namespace driver
