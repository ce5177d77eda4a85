#include "app/GameRun.hpp"

#include "app/FrameLoop.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "driver/JumpSession.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Display.hpp"
#include "engine/render/SdlInput.hpp"
#include "engine/render/Texture.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/art/ArtAhead.hpp"

#include <cstdio>
#include <iostream>
#include <memory>

namespace app {

namespace {

constexpr float kProgressEvery = 10.0f;

engine::DisplayOptions displayOptions(const Options& opt, engine::DisplayOptions::Kind kind) {
    engine::DisplayOptions d;
    d.kind = kind;
    d.width = opt.width;
    d.height = opt.height;
    return d;
}

int headlessJump(const Options& opt, bool progressLines) {
    auto mixer = engine::Mixer::createNull();
    engine::Engine engine(opt.seed);
    // Only a screenshot needs pixels; otherwise nothing is drawn at all.
    std::unique_ptr<engine::Display> display;
    PendingScreenshot shot(opt);
    // Art nobody sees is laid out but never painted; sounds nobody hears only measure their length.
    engine::Texture::setPixelsWanted(shot.wanted());
    engine::Synth::setSamplesWanted(false);
    if (shot.wanted()) {
        display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Offscreen));
        display->attach(engine);
    }
    driver::JumpPlan plan;
    plan.hero = opt.hero;
    plan.powerups = opt.powerups;
    plan.seed = opt.seed;
    plan.autoplay = opt.autoplay || progressLines;
    if (opt.frames) plan.maxFrames = *opt.frames;
    plan.progressEvery = progressLines ? kProgressEvery : 0.0f;
    if (display) plan.stopAfter = [&](engine::Engine& e) { return shot.takeIfDue(e, *display); };
    driver::JumpSummary summary = driver::playJump(engine, plan, progressLines ? &std::cerr : nullptr);
    std::cout << summary.toJson() << std::endl;
    return shot.exitCode(engine);
}

int windowed(const Options& opt, engine::Display& display) {
    engine::Engine engine(opt.seed);
    scenes::registerScenes(engine, {true, opt.hero, opt.powerups});
    display.attach(engine);
    // The bot plays through the window's own input, which still handles closing and focus.
    if (opt.autoplay)
        engine.input().setSource(
            std::make_unique<engine::SdlInput>(engine, &display, driver::makeAutoPilot(engine)));
    engine.loadSceneNow(scenes::kBootScene);
    PendingScreenshot shot(opt);
    runFrames(engine, Pace::RealTime, opt.frames, [&] { return shot.takeIfDue(engine, display); });
    return shot.exitCode(engine);
}

} // namespace

int runGame(const Options& opt) {
    if (opt.headless) return headlessJump(opt, false);
    // The heavy art is painted on workers while SDL makes the window and its renderer.
    auto artAhead = scenes::prepareArtAhead();
    // Made before the engine so that it outlives every audio source.
    auto mixer = engine::Mixer::createDevice();
    auto display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Window));
    artAhead.clear();
    if (display->kind() != engine::DisplayOptions::Kind::Window) {
        std::fputs("rampflight: no display, so the bot plays one jump headless\n", stderr);
        display.reset();
        mixer.reset();
        return headlessJump(opt, true);
    }
    return windowed(opt, *display);
}

} // namespace app
