#include "app/GameRun.hpp"

#include "app/GameSession.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "driver/JumpSession.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Display.hpp"

#include <cstdio>
#include <iostream>
#include <memory>

namespace app {

namespace {

/// `--headless --run` without a script or `--jumps`: one jump from its countdown and its summary line.
int headlessJump(const Options& opt) {
    auto mixer = engine::Mixer::createNull();
    engine::Engine engine(opt.seed);
    // Only a screenshot needs pixels; otherwise nothing is drawn at all.
    std::unique_ptr<engine::Display> display;
    PendingScreenshot shot(opt);
    if (shot.wanted()) {
        display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Offscreen));
        display->attach(engine);
    }
    driver::JumpPlan plan;
    plan.hero = opt.hero;
    plan.powerups = opt.powerups;
    plan.seed = opt.seed;
    plan.autoplay = opt.autoplay;
    if (opt.frames) plan.maxFrames = *opt.frames;
    if (display) plan.stopAfter = [&](engine::Engine& e) { return shot.takeIfDue(e, *display); };
    driver::JumpSummary summary = driver::playJump(engine, plan);
    std::cout << summary.toJson() << std::endl;
    return shot.exitCode(engine);
}

} // namespace

int runGame(const Options& opt) {
    if (opt.headless && opt.run && !opt.script && !opt.jumps) return headlessJump(opt);
    if (opt.headless) return playSession(opt, nullptr);
    // Made before the engine so that it outlives every audio source.
    auto mixer = engine::Mixer::createDevice();
    auto display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Window));
    if (display->kind() != engine::DisplayOptions::Kind::Window) {
        std::fputs(
            "rampflight: no display, so the bot plays one single-player jump through the menus headless\n",
            stderr);
        display.reset();
        mixer.reset();
        Options headless = opt;
        headless.headless = true;
        headless.autoplay = true;
        headless.run = false;
        headless.mode = 0;
        headless.jumps = 1;
        return playSession(headless, nullptr);
    }
    return playSession(opt, display.get());
}

} // namespace app
