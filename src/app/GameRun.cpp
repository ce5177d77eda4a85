#include "app/GameRun.hpp"

#include "app/FrameClock.hpp"
#include "app/Options.hpp"
#include "driver/JumpSession.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Display.hpp"
#include "engine/render/SdlInput.hpp"
#include "scenes/GameScene.hpp"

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

/// Writes the asked screenshot once the game clock reaches its time; true once written (or failed).
bool screenshotDue(const Options& opt, engine::Display& display, engine::Engine& engine, int& status) {
    if (opt.screenshot.empty() || engine.timeState().time < opt.at) return false;
    status = display.saveScreenshot(engine, opt.screenshot) ? 0 : 1;
    if (status == 0) std::fprintf(stderr, "rampflight: wrote %s\n", opt.screenshot.c_str());
    return true;
}

int headlessJump(const Options& opt, bool progressLines) {
    auto mixer = engine::Mixer::createNull();
    engine::Engine engine(opt.seed);
    // Only a screenshot needs pixels; otherwise nothing is drawn at all.
    std::unique_ptr<engine::Display> display;
    if (!opt.screenshot.empty()) {
        display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Offscreen));
        display->attach(engine);
    }
    int status = 0;
    driver::JumpPlan plan;
    plan.hero = opt.hero;
    plan.powerups = opt.powerups;
    plan.seed = opt.seed;
    plan.autoplay = opt.autoplay || progressLines;
    if (opt.frames >= 0) plan.maxFrames = opt.frames;
    plan.progressEvery = progressLines ? kProgressEvery : 0.0f;
    if (display) plan.stopAfter = [&](engine::Engine& e) { return screenshotDue(opt, *display, e, status); };
    driver::JumpSummary summary = driver::playJump(engine, plan, progressLines ? &std::cerr : nullptr);
    std::cout << summary.toJson() << std::endl;
    return status;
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
    FrameClock clock;
    int status = 0;
    for (long i = 0; (opt.frames < 0 || i < opt.frames) && !engine.quitRequested(); ++i) {
        engine.frame(clock.next());
        if (screenshotDue(opt, display, engine, status)) break;
    }
    return status;
}

} // namespace

int runGame(const Options& opt) {
    if (opt.headless) return headlessJump(opt, false);
    // Made before the engine so that it outlives every audio source.
    auto mixer = engine::Mixer::createDevice();
    auto display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Window));
    if (display->kind() != engine::DisplayOptions::Kind::Window) {
        std::fputs("rampflight: no display, so the bot plays one jump headless\n", stderr);
        display.reset();
        mixer.reset();
        return headlessJump(opt, true);
    }
    return windowed(opt, *display);
}

} // namespace app
