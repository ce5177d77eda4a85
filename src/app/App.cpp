#include "app/App.hpp"

#include "app/DesktopServices.hpp"
#include "app/FrameLoop.hpp"
#include "app/GameRun.hpp"
#include "app/InBrowser.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "app/ReplayRun.hpp"
#include "balance/BalanceCommand.hpp"
#include "driver/Script.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Display.hpp"
#include "profile/ProfileJson.hpp"
#include "promo/PromoFeedAddress.hpp"
#include "scenes/menu/GameServicesScreen.hpp"
#include "scenes/sandbox/Sandbox.hpp"
#include "services/ServicesReport.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <vector>

namespace app {

namespace {

constexpr int kBadCommandLine = 2;
/// What `--mode` takes, in the order of the menu's mode buttons.
const std::vector<std::string> kModes = {"single", "trial", "marathon"};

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
    PendingScreenshot shot(opt);
    const bool windowed = display->kind() == engine::DisplayOptions::Kind::Window;
    std::optional<long> frames = opt.frames;
    if (!frames && !windowed && !shot.wanted()) frames = 600;
    runFrames(engine, windowed ? Pace::RealTime : Pace::Fixed, frames,
              [&] { return shot.takeIfDue(engine, *display); });
    std::cout << scenes::sandboxSummary(engine) << std::endl;
    return shot.exitCode(engine);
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

/// Plain decimal digits that fit a T, `least` or more: the parser alone would read "-1" as the largest
/// unsigned number, a number too large as the largest one, and "010" as octal. Leading zeros are dropped so
/// that what is left reads as decimal.
template <typename T> CLI::Validator wholeNumber(T least = 0) {
    return CLI::Validator(
        [least](std::string& text) {
            T value{};
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || value < least)
                return "expected a whole number from " + std::to_string(least) + " to " +
                       std::to_string(std::numeric_limits<T>::max()) + ", not \"" + text + "\"";
            text = std::to_string(value);
            return std::string();
        },
        "");
}

std::string gameSeconds(const std::string& text) {
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0.0f)
        return "expected seconds of game time, 0 or more, not \"" + text + "\"";
    return {};
}

/// The flag's value, else the environment variable's; empty when neither is set.
std::optional<std::string> flagOrEnv(std::optional<std::string> text, const char* variable) {
    if (text) return text;
    if (const char* env = std::getenv(variable)) return std::string(env);
    return std::nullopt;
}

/// The `--ads` value, else RAMPFLIGHT_ADS; empty when neither is set.
std::optional<platform::AdsMode> adsMode(std::optional<std::string> flag) {
    const std::optional<std::string> text = flagOrEnv(std::move(flag), platform::kAdsEnv);
    if (!text) return std::nullopt;
    platform::AdsMode mode{};
    if (!platform::parseAdsMode(*text, mode))
        throw std::invalid_argument("--ads (or RAMPFLIGHT_ADS) must be ok, slow, fail or none, not '" +
                                    *text + "'");
    return mode;
}

/// The `--services` value, else RAMPFLIGHT_SERVICES, else ok.
platform::SignInMode signInMode(std::optional<std::string> flag) {
    const std::optional<std::string> text = flagOrEnv(std::move(flag), platform::kServicesEnv);
    platform::SignInMode mode = platform::SignInMode::Ok;
    if (text && !platform::parseSignInMode(*text, mode))
        throw std::invalid_argument("--services (or RAMPFLIGHT_SERVICES) must be ok or fail, not '" + *text +
                                    "'");
    return mode;
}

std::string notEmpty(const std::string& text) {
    return text.empty() ? "expected a path, not an empty word" : std::string();
}

} // namespace

int run(int argc, char** argv) {
    Options opt;
    CLI::App cli{"Rampflight: fly an animal as far as it will go."};
    cli.footer("Exit codes: 0 done, 1 a failure at run time, 2 a bad command line or script, 3 a script that "
               "waited in vain or tapped a button that is not there.");
    cli.add_flag("--headless", opt.headless, "Run without a window");
    cli.add_option("--frames", opt.frames, "Stop after this many frames")->transform(wholeNumber<long>());
    cli.add_option("--seed", opt.seed, "Seed of the random numbers")->transform(wholeNumber<std::uint64_t>());
    cli.add_option("--screenshot", opt.screenshot,
                   "Write the frame at --at seconds to this PNG file and stop; exit code 1 when the run "
                   "ends first")
        ->check(notEmpty);
    cli.add_option("--at", opt.at, "Game time of the screenshot in seconds")->check(gameSeconds);
    cli.add_option("--data-dir", opt.dataDir, "Folder of the save file and preferences")->check(notEmpty);
    cli.add_flag("--print-profile", opt.printProfile, "Print the saved player profile as JSON and exit");
    cli.add_flag("--print-services", opt.printServices,
                 "Print the achievements and leaderboard of the local game services as JSON and exit");
    std::optional<std::string> gdpr, consent;
    cli.add_option("--gdpr", gdpr, "Whether GDPR applies: yes, no or unknown (else $RAMPFLIGHT_GDPR)");
    cli.add_option("--consent", consent,
                   "Whether personal information may be collected: yes or no (else $RAMPFLIGHT_CONSENT)");
    std::optional<std::string> ads;
    cli.add_option(
        "--ads", ads,
        "Ad network: ok, slow (slow loads), fail (every load fails) or none (else $RAMPFLIGHT_ADS; "
        "default none headless, else ok: the bot closes ads too)");
    std::optional<std::string> services;
    cli.add_option("--services", services,
                   "Game-services sign-in: ok, or fail (every attempt fails) (else $RAMPFLIGHT_SERVICES; "
                   "default ok)");
    cli.add_flag("--run", opt.run, "Start a single-player jump at once, without the menus");
    cli.add_flag("--autoplay", opt.autoplay,
                 "Let the built-in bot play, through the menus unless --run is given");
    std::string mode = "single";
    cli.add_option("--mode", mode,
                   "Mode the bot picks in the menu: single, trial or marathon (default single)")
        ->check(CLI::IsMember(kModes));
    cli.add_option("--jumps", opt.jumps,
                   "Stop after this many finished jumps, or whole matches in trial and marathon (the bot "
                   "through the menus headless: 1 by default)")
        ->transform(wholeNumber<long>());
    std::string script;
    cli.add_option("--script", script, "Drive the game with the actions of this script file")
        ->check(notEmpty);
    cli.add_option("--hero", opt.hero,
                   "Hero to fly: 0 giraffe, 1 rhino, 2 pug, 3 croco (default: the profile's)")
        ->check(CLI::Range(0, 3));
    std::optional<std::string> powerups;
    cli.add_option("--powerups", powerups, powerupsHelp());
    std::optional<std::string> promoFeed;
    cli.add_option(
        "--promo-feed", promoFeed,
        "Address of the cross-promotion feed, or off (else $RAMPFLIGHT_PROMO_FEED; off when headless)");
    cli.add_flag("--sandbox", opt.sandbox, "Run the physics sandbox scene instead of the game");
    std::string replay;
    cli.add_option("--replay", replay,
                   "Play a recorded jump back (a file from the data folder's replays) and print its summary")
        ->check(notEmpty);
    std::optional<long> balanceJumps;
    CLI::Option* balance =
        cli.add_option("--balance", balanceJumps,
                       "Write the balancing report: this many bot jumps per hero, without and with every "
                       "powerup, and a fresh profile's first 50 runs, in parallel child processes")
            ->transform(wholeNumber<long>(1));
    std::string balanceOut = "balance";
    cli.add_option("--out", balanceOut, "Folder of the balancing report (default: balance)")
        ->check(notEmpty)
        ->needs(balance);
    std::string size;
    cli.add_option("--size", size,
                   "Window or offscreen size, WxH (default: the last window's, else 1280x720)")
        ->check([](const std::string& v) {
            int w, h;
            return parseSize(v, w, h) ? std::string() : std::string("expected WxH, 16 to 8192 pixels a side");
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return cli.exit(e); // --help
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "rampflight: %s (see --help)\n", e.what());
        return kBadCommandLine;
    }
    if (kInBrowser) {
        // A page always has its canvas: headless there only keeps it quiet.
        opt.silent = opt.headless;
        opt.headless = false;
    }
    opt.sizeGiven = !size.empty();
    if (opt.sizeGiven) parseSize(size, opt.width, opt.height);
    opt.mode = static_cast<int>(std::find(std::begin(kModes), std::end(kModes), mode) - std::begin(kModes));
    // The report's children have data folders of their own; this process plays nothing.
    if (balanceJumps) return balance::BalanceCommand::run(*balanceJumps, balanceOut);
    if (!script.empty()) {
        try {
            opt.script = driver::parseScriptFile(script);
        } catch (const driver::ScriptError& e) {
            std::fprintf(stderr, "rampflight: %s: %s\n", script.c_str(), e.what());
            return kBadCommandLine;
        }
    }
    platform::ConsentFlags consentState;
    try {
        if (powerups) opt.powerups = parsePowerups(*powerups);
        const platform::EnvLookup env = [](const char* k) { return std::getenv(k); };
        consentState = platform::consentFromSettings(gdpr, consent, env);
        game::PromoFeedAddress::current = game::PromoFeedAddress::fromSettings(promoFeed, env, opt.headless);
        opt.ads = adsMode(ads);
        opt.signIn = signInMode(services);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "rampflight: %s\n", e.what());
        return kBadCommandLine;
    }
    // A replay plays on a scratch copy of its own profile and touches no data folder.
    if (!replay.empty()) return replayFile(opt, replay);
    // Every platform service is in place before any scene loads, and outlives every engine.
    // Printing and the sandbox keep nothing, so they work beside a running game.
    const bool keepsNothing = opt.printProfile || opt.printServices || opt.sandbox;
    std::optional<DesktopServices> desktop;
    try {
        desktop.emplace(opt.dataDir.empty() ? platform::StorageDesktop::defaultFolder()
                                            : std::filesystem::path(opt.dataDir),
                        consentState,
                        opt.ads.value_or(opt.headless ? platform::AdsMode::None : platform::AdsMode::Ok),
                        opt.signIn, keepsNothing ? FolderUse::Look : FolderUse::Play);
    } catch (const platform::FolderBusy& e) {
        std::fprintf(stderr, "rampflight: %s\n", e.what());
        return 1;
    }
    // The desktop has no achievements or leaderboard screens of its own: the game draws them.
    desktop->gameServices().setScreens(
        [services = &desktop->gameServices()](platform::GameServices::Screen s) {
            if (engine::Engine* engine = engine::Engine::currentOrNull())
                scenes::showGameServicesScreen(*engine, s, services->record());
        });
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
