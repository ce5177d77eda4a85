#include "app/GameRun.hpp"

#include "app/FrameLoop.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "driver/JumpSession.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Display.hpp"
#include "engine/render/SdlInput.hpp"
#include "scenes/GameScene.hpp"
#include "ui/Settings.hpp"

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

/// Headless at the menu, for a picture of it: nothing plays, the frames run until the screenshot.
int headlessMenu(const Options& opt) {
    auto mixer = engine::Mixer::createNull();
    engine::Engine engine(opt.seed);
    auto display = engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Offscreen));
    display->attach(engine);
    scenes::registerScenes(engine, {false, opt.hero, opt.powerups});
    engine.loadSceneNow(scenes::kBootScene);
    PendingScreenshot shot(opt);
    runFrames(engine, Pace::Fixed, opt.frames, [&] { return shot.takeIfDue(engine, *display); });
    return shot.exitCode(engine);
}

/// The player's window as the settings left it: fullscreen, or the size it last had unless `--size` says.
engine::DisplayOptions windowOptions(const Options& opt) {
    engine::DisplayOptions d = displayOptions(opt, engine::DisplayOptions::Kind::Window);
    const game::Settings settings = game::Settings::current();
    d.fullscreen = settings.fullscreen;
    if (!opt.sizeGiven && settings.windowWidth > 0) {
        d.width = settings.windowWidth;
        d.height = settings.windowHeight;
    }
    return d;
}

/// Keeps fullscreen (F11 switches it too) and the size of a window that was not fullscreen.
void rememberWindow(const engine::Display& display) {
    game::Settings settings = game::Settings::current();
    settings.fullscreen = display.fullscreen();
    if (!settings.fullscreen) {
        settings.windowWidth = display.width();
        settings.windowHeight = display.height();
    }
    settings.save();
}

int windowed(const Options& opt, engine::Display& display) {
    engine::Engine engine(opt.seed);
    // The bot cannot find its way through the menus yet, so it starts its jump at once.
    scenes::registerScenes(engine, {opt.run || opt.autoplay, opt.hero, opt.powerups});
    display.attach(engine);
    // The bot plays through the window's own input, which still handles closing and focus.
    if (opt.autoplay)
        engine.input().setSource(
            std::make_unique<engine::SdlInput>(engine, &display, driver::makeAutoPilot(engine)));
    engine.loadSceneNow(scenes::kBootScene);
    PendingScreenshot shot(opt);
    runFrames(engine, Pace::RealTime, opt.frames, [&] { return shot.takeIfDue(engine, display); });
    rememberWindow(display);
    return shot.exitCode(engine);
}

} // namespace

int runGame(const Options& opt) {
    if (opt.headless) {
        // Until the bot plays through the menus, headless play starts its jump at once.
        const bool menuPicture = !opt.run && !opt.autoplay && PendingScreenshot(opt).wanted();
        return menuPicture ? headlessMenu(opt) : headlessJump(opt, false);
    }
    // Made before the engine so that it outlives every audio source.
    auto mixer = engine::Mixer::createDevice();
    auto display = engine::Display::create(windowOptions(opt));
    if (display->kind() != engine::DisplayOptions::Kind::Window) {
        std::fputs("rampflight: no display, so the bot plays one jump headless\n", stderr);
        display.reset();
        mixer.reset();
        return headlessJump(opt, true);
    }
    return windowed(opt, *display);
}

} // namespace app
