#include "app/GameRun.hpp"

#include "app/GameSession.hpp"
#include "app/InBrowser.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "app/ProcessExit.hpp"
#include "driver/JumpSession.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "game/replay/ReplayShelf.hpp"
#include "scenes/ArtAhead.hpp"
#include "ui/Settings.hpp"

#include <cstdio>
#include <iostream>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// Closing the window clears the page's canvas; the last frame (the end window, say) stays on as a picture
// over it. The canvas keeps its drawing (web/pre.js), so the picture is the frame drawn last.
EM_JS(void, keepLastFrame, (), {
    const picture = document.createElement("img");
    picture.src = Module.canvas.toDataURL("image/png");
    picture.id = "lastFrame";
    picture.style.cssText = "position:absolute;top:0;left:0;width:100%;height:100%";
    Module.canvas.after(picture);
});

} // namespace
#endif

namespace app {

namespace {

/// `--headless --run` without a script or `--jumps`: one jump from its countdown and its summary line.
int headlessJump(const Options& opt) {
    auto mixer = engine::Mixer::createNull();
    auto owned = std::make_unique<engine::Engine>(opt.seed);
    engine::Engine& engine = *owned;
    PendingScreenshot shot(opt);
    // Only a screenshot needs pixels; otherwise nothing is drawn at all.
    std::unique_ptr<engine::Display> display = headlessDisplay(opt, shot.wanted());
    if (display) display->attach(engine);
    driver::JumpPlan plan;
    plan.hero = opt.hero;
    plan.powerups = opt.powerups;
    plan.ghostTrack = game::bestGhost;
    plan.autoplay = opt.autoplay;
    if (opt.frames) plan.maxFrames = *opt.frames;
    if (display) plan.stopAfter = [&](engine::Engine& e) { return shot.takeIfDue(e, *display); };
    game::JumpSummary summary = driver::playJump(engine, plan);
    std::cout << summary.toJson() << std::endl;
    const int status = shot.exitCode(engine);
    ProcessExit::leave(std::move(display));
    ProcessExit::leave(std::move(owned));
    ProcessExit::leave(std::move(mixer));
    return status;
}

/// The player's window as the settings left it: fullscreen, or the size it last had unless `--size` says.
engine::DisplayOptions windowOptions(const Options& opt) {
    engine::DisplayOptions d = displayOptions(opt, engine::DisplayOptions::Kind::Window);
    const game::Settings settings = game::Settings::current();
    // A page may go fullscreen only from a press, so it opens as the page is.
    d.fullscreen = settings.fullscreen && !kInBrowser;
    if (!opt.sizeGiven && settings.windowWidth > 0) {
        d.width = settings.windowWidth;
        d.height = settings.windowHeight;
    }
    return d;
}

/// Keeps fullscreen (F11 switches it too) and the size of a window that was not fullscreen.
/// (A page's canvas is as large as the page: nothing to remember there.)
[[maybe_unused]] void rememberWindow(const engine::Display& display, const Options& opt) {
    game::Settings settings = game::Settings::current();
    settings.keepWindow(display.fullscreen(), display.width(), display.height(), opt.sizeGiven);
    settings.save();
}

} // namespace

int runGame(const Options& opt) {
    if (opt.headless && opt.run && !opt.script && !opt.jumps) return headlessJump(opt);
    if (opt.headless) return playSession(opt, nullptr);
    // The heavy art is painted on workers while SDL makes the window and its renderer and the first frames
    // show (a page has no threads: it paints as the scene is built).
    auto artAhead = kInBrowser ? std::vector<std::jthread>() : scenes::prepareArtAhead();
    // Made before the engine so that it outlives every audio source.
    auto mixer = opt.silent ? engine::Mixer::createNull() : engine::Mixer::createDevice();
    auto display = engine::Display::create(windowOptions(opt));
    if (display->kind() != engine::DisplayOptions::Kind::Window) {
        artAhead.clear();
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
    const int status = playSession(opt, display.get());
#ifdef __EMSCRIPTEN__
    keepLastFrame();
#else
    rememberWindow(*display, opt);
    ProcessExit::leave(std::move(display));
    ProcessExit::leave(std::move(mixer));
#endif
    return status;
}

} // namespace app
