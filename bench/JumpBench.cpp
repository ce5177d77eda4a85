// A whole headless jump as the bot plays it: the game scene with every component, physics and the ground
// streaming and the pickups, nothing drawn. The first benchmark reports simulated seconds per wall-clock
// second and Box2D's share of the time; the second times stretches of frames early and late in one long
// jump, to show a frame costs no more the further it flew.
#include "driver/JumpSession.hpp"
#include "driver/JumpWatch.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Texture.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/PowerupLevels.hpp"
#include "scenes/GameScene.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeBotJump(benchmark::State& state) {
    const int hero = static_cast<int>(state.range(0));
    double simulated = 0.0;
    double box2d = 0.0;
    long frames = 0;
    // As a headless run that draws nothing: art is laid out, not painted, and sounds are not synthesized.
    engine::Texture::setPixelsWanted(false);
    engine::Synth::setSamplesWanted(false);
    for (auto _ : state) {
        engine::Engine engine(7);
        driver::JumpPlan plan;
        plan.hero = hero;
        game::JumpSummary s = driver::playJump(engine, plan);
        simulated += s.seconds;
        frames += s.frames;
        box2d += engine::PhysicsWorld::of(engine).box2dSeconds();
        benchmark::DoNotOptimize(s.distance);
    }
    engine::Texture::setPixelsWanted(true);
    engine::Synth::setSamplesWanted(true);
    // A rate counter divides by the wall time: simulated seconds per real second is the real-time multiple.
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Box2D's share of the whole jump: the rest is ours (scene build, components, triggers, streaming).
    state.counters["box2d_share"] = benchmark::Counter(box2d, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBotJump)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

/// 300 frames starting at the given game second of one long jump (the flight before it is not timed): the
/// giraffe with every powerup at its highest level flies about 162 s with seed 17, so every stretch is in the
/// same jump, early and late. A stretch the jump does not reach is an error, not a figure.
void BM_FramesAtSecond(benchmark::State& state) {
    const float from = static_cast<float>(state.range(0));
    constexpr int kFrames = 300;
    constexpr std::uint64_t kLongJumpSeed = 17;
    constexpr int kLongJumpHero = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine engine(kLongJumpSeed);
        scenes::registerScenes(engine, {true, kLongJumpHero, game::kPowerupMaxLevel});
        engine.input().setSource(driver::makeAutoPilot(engine));
        engine.loadSceneNow(scenes::kGameScene);
        driver::JumpWatch watch;
        while (engine.timeState().time < from && watch.finished() == 0) {
            engine.frame(driver::kHeadlessFrameTime);
            watch.afterFrame(engine);
        }
        state.ResumeTiming();
        // The watch is the headless loop's own, a few loads a frame.
        for (int i = 0; i < kFrames; ++i) {
            engine.frame(driver::kHeadlessFrameTime);
            watch.afterFrame(engine);
        }
        benchmark::DoNotOptimize(game::ScoreManager::distance);
        state.PauseTiming();
        if (watch.finished() > 0) {
            state.SkipWithError("the long jump ended before this stretch: pick a longer seed");
            break;
        }
        state.counters["metres"] = game::ScoreManager::distance;
        state.counters["objects"] = static_cast<double>(engine.objects().size());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_FramesAtSecond)
    ->Arg(5)
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Arg(150)
    ->Unit(benchmark::kMicrosecond);

} // namespace
