#include "app/GameSession.hpp"

#include "app/FrameLoop.hpp"
#include "app/InBrowser.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "app/ProcessExit.hpp"
#include "driver/JumpWatch.hpp"
#include "driver/MatchWatch.hpp"
#include "driver/MenuPilot.hpp"
#include "driver/ObjectPaths.hpp"
#include "driver/PilotEyes.hpp"
#include "driver/ScriptRunner.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/SdlInput.hpp"
#include "engine/render/Texture.hpp"
#include "game/ObjectNames.hpp"
#include "game/replay/ReplayShelf.hpp"
#include "game/run/RunStage.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/art/ArtLayers.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

namespace app {

namespace {

constexpr auto kProgressEvery = std::chrono::seconds(10);

// Tells in advance whether any step takes a picture, since a headless run must decide on drawing
// before it makes its engine's scenes.
bool scriptShoots(const Options& opt) {
    return opt.script && std::any_of(opt.script->begin(), opt.script->end(), [](const driver::Step& s) {
               return std::holds_alternative<driver::Screenshot>(s.action);
           });
}

/// Headless with nobody to play and nothing to end the run, the bot plays.
bool botPlays(const Options& opt) {
    // A frame limit or a screenshot can end the run by itself, so with either one the bot stays
    // out unless --autoplay asks for it.
    return opt.autoplay || (!opt.script && !opt.frames && opt.screenshot.empty());
}

/// Says on stderr how far a long headless run has come, every `kProgressEvery` of wall time.
class ProgressLine {
public:
    explicit ProgressLine(std::optional<long> target) : target_(target) {}
    void tick(long jumps) {
        const auto now = std::chrono::steady_clock::now();
        if (now < due_) return;
        // Counted from now, not from the missed due time, so one very slow frame gives one line
        // and not a burst of them.
        due_ = now + kProgressEvery;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start_).count();
        if (target_)
            std::fprintf(stderr, "rampflight: %ld of %ld jumps after %lld s\n", jumps, *target_,
                         static_cast<long long>(seconds));
        else
            std::fprintf(stderr, "rampflight: %ld jumps after %lld s\n", jumps,
                         static_cast<long long>(seconds));
    }

private:
    std::optional<long> target_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    // The first line is due one full interval after the start, so a run shorter than ten seconds
    // prints no progress.
    std::chrono::steady_clock::time_point due_ = start_ + kProgressEvery;
};

/// Says once on stdout (a page's console) that the game can be played: the menu's single-player button can
/// be pressed, or a jump started at once has its scene.
class ReadyLine {
public:
    explicit ReadyLine(bool wanted) : due_(wanted) {}
    void afterFrame(engine::Engine& engine, bool run) {
        if (!due_) return;
        if (!driver::findTappable(engine, game::names::kSingle) && !(run && game::RunStage::find(engine)))
            return;
        due_ = false;
        std::cout << "rampflight: ready" << std::endl;
    }

private:
    bool due_;
};

} // namespace

engine::DisplayOptions displayOptions(const Options& opt, engine::DisplayOptions::Kind kind) {
    engine::DisplayOptions d;
    d.kind = kind;
    d.width = opt.width;
    d.height = opt.height;
    d.farOrder = scenes::layers::kClouds;
    return d;
}

std::unique_ptr<engine::Display> headlessDisplay(const Options& opt, bool drawn) {
    // These two switches are static, not part of a display, so they are set even when no display
    // is made, and before the caller registers and loads its scenes.
    engine::Texture::setPixelsWanted(drawn);
    engine::Synth::setSamplesWanted(false);
    if (!drawn) return nullptr;
    return engine::Display::create(displayOptions(opt, engine::DisplayOptions::Kind::Offscreen));
}

int playSession(const Options& opt, engine::Display* window) {
    // Made before the engine so that it outlives every audio source; the window's caller made its own.
    auto mixer = window ? nullptr : engine::Mixer::createNull();
    auto owned = std::make_unique<engine::Engine>(opt.seed);
    engine::Engine& engine = *owned;
    // Whatever way the session ends, its engine (and what it holds) goes with the process.
    struct Leave {
        std::unique_ptr<engine::Engine>& engine;
        std::unique_ptr<engine::Mixer>& mixer;
        ~Leave() {
            ProcessExit::leave(std::move(engine));
            ProcessExit::leave(std::move(mixer));
        }
    } leave{owned, mixer};
    PendingScreenshot shot(opt);
    std::unique_ptr<engine::Display> offscreen;
    if (!window) offscreen = headlessDisplay(opt, shot.wanted() || scriptShoots(opt));
    engine::Display* display = window ? window : offscreen.get();
    if (display) display->attach(engine);
    // The best jump of the hero flown flies beside it.
    scenes::registerScenes(engine, {opt.run, opt.hero, opt.powerups, game::bestGhost});

    std::unique_ptr<driver::ScriptRunner> script;
    std::unique_ptr<engine::InputSource> source;
    std::optional<long> jumps = opt.jumps;
    if (opt.script) {
        script = std::make_unique<driver::ScriptRunner>(
            engine, *opt.script, std::cout, [&engine, display](const std::string& file) {
                return display && PendingScreenshot::write(engine, *display, file);
            });
        source = script->makeInput();
    } else if (window ? opt.autoplay : botPlays(opt)) {
        if (opt.run)
            source = driver::makeAutoPilot(engine);
        else
            source = std::make_unique<driver::MenuPilot>(engine, opt.mode);
        if (!window && !jumps) jumps = 1;
    }
    // The window's own input still handles closing and focus under a script or the bot.
    if (window) source = std::make_unique<engine::SdlInput>(engine, window, std::move(source));
    engine.input().setSource(std::move(source));
    engine.loadSceneNow(scenes::kBootScene);

    driver::JumpWatch watch;
    driver::MatchWatch matches;
    // The bot in a two-player mode counts whole matches.
    const bool countMatches = !opt.run && opt.mode != 0 && !opt.script;
    ProgressLine progress(jumps);
    // A page logs what headless play prints, and its bot keeps the fixed frame time, so a seed flies there
    // as it does headless.
    const bool lines = !window || kInBrowser;
    const bool fixed = !window || (kInBrowser && opt.autoplay && !opt.script);
    ReadyLine ready(kInBrowser && window);
    runFrames(engine, fixed ? Pace::Fixed : Pace::RealTime, opt.frames, [&] {
        if (std::optional<game::JumpSummary> jump = watch.afterFrame(engine); jump && lines)
            std::cout << jump->toJson() << std::endl;
        if (std::optional<std::string> match = matches.afterFrame(engine); match && lines)
            std::cout << *match << std::endl;
        ready.afterFrame(engine, opt.run);
        if (!window) progress.tick(countMatches ? matches.finished() : watch.finished());
        const bool scriptOver = script && script->afterFrame();
        // A run ends once its end window has opened and paid, not while the camera still zooms in.
        const bool enough = jumps && (countMatches ? matches.finished() >= *jumps
                                                   : watch.finished() >= *jumps && watch.settled());
        return scriptOver || enough || (display && shot.takeIfDue(engine, *display));
    });
    if (script && !script->failure().empty()) {
        std::fprintf(stderr, "rampflight: script %s\n", script->failure().c_str());
        return script->exitCode();
    }
    return shot.exitCode(engine);
}

} // namespace app
