#include "app/App.hpp"

#include "app/DesktopServices.hpp"
#include "app/FrameClock.hpp"
#include "app/GameRun.hpp"
#include "app/Options.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Display.hpp"
#include "profile/ProfileJson.hpp"
#include "scenes/sandbox/Sandbox.hpp"
#include "services/ServicesReport.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace app {

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

int runSandbox(const Options& opt) {
    // Made before the engine so that it outlives every audio source; headless, sound runs on the game clock.
    auto mixer = opt.headless ? engine::Mixer::createNull() : engine::Mixer::createDevice();
    engine::Engine engine(opt.seed);
    engine::DisplayOptions shown;
    shown.kind =
        opt.headless ? engine::DisplayOptions::Kind::Offscreen : engine::DisplayOptions::Kind::Window;
    shown.width = opt.width;
    shown.height = opt.height;
    auto display = engine::Display::create(shown);
    display->attach(engine);
    engine.registerScene(0, scenes::buildSandbox);
    engine.loadSceneNow(0);
    // Headless runs a fixed number of frames; a window runs until closed. A screenshot ends either.
    bool windowed = display->kind() == engine::DisplayOptions::Kind::Window;
    long frames = opt.frames >= 0 ? opt.frames : (windowed || !opt.screenshot.empty() ? -1 : 600);
    FrameClock clock;
    int status = 0;
    for (long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) {
        engine.frame(windowed ? clock.next() : kHeadlessFrameTime);
        if (!opt.screenshot.empty() && engine.timeState().time >= opt.at) {
            status = display->saveScreenshot(engine, opt.screenshot) ? 0 : 1;
            if (status == 0) std::fprintf(stderr, "rampflight: wrote %s\n", opt.screenshot.c_str());
            break;
        }
    }
    std::cout << scenes::sandboxSummary(engine) << std::endl;
    return status;
}

/// "WxH" with both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& w, int& h) {
    int cw = 0, ch = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &cw, &x, &ch, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (cw < 16 || ch < 16 || cw > 8192 || ch > 8192) return false;
    w = cw;
    h = ch;
    return true;
}

} // namespace

int run(int argc, char** argv) {
    Options opt;
    CLI::App cli{"Rampflight: fly an animal as far as it will go."};
    cli.add_flag("--headless", opt.headless, "Run without a window");
    cli.add_option("--frames", opt.frames, "Stop after this many frames");
    cli.add_option("--seed", opt.seed, "Seed of the random numbers");
    cli.add_option("--screenshot", opt.screenshot,
                   "Write the frame at --at seconds to this PNG file and stop");
    cli.add_option("--at", opt.at, "Game time of the screenshot in seconds")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", opt.dataDir, "Folder of the save file and preferences");
    cli.add_flag("--print-profile", opt.printProfile, "Print the saved player profile as JSON and exit");
    cli.add_flag("--print-services", opt.printServices,
                 "Print the achievements and leaderboard of the local game services as JSON and exit");
    std::optional<std::string> gdpr, consent;
    cli.add_option("--gdpr", gdpr, "Whether GDPR applies: yes, no or unknown (else $RAMPFLIGHT_GDPR)");
    cli.add_option("--consent", consent,
                   "Whether personal information may be collected: yes or no (else $RAMPFLIGHT_CONSENT)");
    cli.add_flag("--run", opt.run, "Start a single-player jump at once (the default until the menus exist)");
    cli.add_flag("--autoplay", opt.autoplay, "Let the built-in bot play");
    cli.add_option("--hero", opt.hero,
                   "Hero to fly: 0 giraffe, 1 rhino, 2 pug, 3 croco (default: the profile's)")
        ->check(CLI::Range(0, 3));
    std::optional<std::string> powerups;
    cli.add_option(
        "--powerups", powerups,
        "Powerup counts for the jump, a,b,c,d,e,f from 0 to 9: magnet, energy saving, bounce, double "
        "coins, stronger thrust, energy per rim (the profile's own are kept)");
    cli.add_flag("--sandbox", opt.sandbox, "Run the physics sandbox scene instead of the game");
    std::string size;
    cli.add_option("--size", size, "Window or offscreen size, WxH (default 1280x720)")
        ->check([](const std::string& v) {
            int w, h;
            return parseSize(v, w, h) ? std::string() : std::string("expected WxH, 16 to 8192 pixels a side");
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!size.empty()) parseSize(size, opt.width, opt.height);
    platform::ConsentSettings consentState;
    try {
        if (powerups) opt.powerups = parsePowerups(*powerups);
        consentState =
            platform::consentFromSettings(gdpr, consent, [](const char* k) { return std::getenv(k); });
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "rampflight: %s\n", e.what());
        return 2;
    }
    // Every platform service is in place before any scene loads, and outlives every engine.
    // Printing and the sandbox keep nothing, so they work beside a running game.
    const bool keepsNothing = opt.printProfile || opt.printServices || opt.sandbox;
    std::optional<DesktopServices> desktop;
    try {
        desktop.emplace(opt.dataDir.empty() ? platform::StorageDesktop::defaultFolder()
                                            : std::filesystem::path(opt.dataDir),
                        consentState, keepsNothing ? FolderUse::Look : FolderUse::Play);
    } catch (const platform::FolderBusy& e) {
        std::fprintf(stderr, "rampflight: %s\n", e.what());
        return 1;
    }
    if (opt.printProfile) return game::printProfileJson(std::cout, std::cerr) ? 0 : 1;
    if (opt.printServices) {
        std::cout << game::ServicesReport::toJson(desktop->gameServices().record()) << std::endl;
        return 0;
    }
    const int status = opt.sandbox ? runSandbox(opt) : runGame(opt);
    // What could not be saved was told when it happened; the exit status tells a script.
    return status == 0 && desktop->storage().writesFailed() ? 1 : status;
}

} // namespace app
