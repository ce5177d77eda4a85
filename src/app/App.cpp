#include "app/App.hpp"

#include "app/CommandLine.hpp"
#include "app/DesktopServices.hpp"
#include "app/FrameLoop.hpp"
#include "app/GameRun.hpp"
#include "app/InBrowser.hpp"
#include "app/ManPage.hpp"
#include "app/Options.hpp"
#include "app/PendingScreenshot.hpp"
#include "app/ReplayRun.hpp"
#include "balance/BalanceCommand.hpp"
#include "balance/ChildProcess.hpp"
#include "driver/Script.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/SdlDisplay.hpp"
#include "profile/ProfileJson.hpp"
#include "promo/PromoFeedAddress.hpp"
#include "sandbox/Sandbox.hpp"
#include "scenes/menu/GameServicesScreen.hpp"
#include "services/LinksConfig.hpp"
#include "services/ServicesReport.hpp"
#include "ui/Settings.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

namespace {

constexpr int kBadCommandLine = 2;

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
    engine.registerScene(0, sandbox::buildSandbox);
    engine.loadSceneNow(0);
    // Headless runs a fixed number of frames; a window runs until closed. A screenshot ends either.
    PendingScreenshot shot(opt);
    const bool windowed = display->kind() == engine::DisplayOptions::Kind::Window;
    std::optional<long> frames = opt.frames;
    if (!frames && !windowed && !shot.wanted()) frames = 600;
    runFrames(engine, windowed ? Pace::RealTime : Pace::Fixed, frames,
              [&] { return shot.takeIfDue(engine, *display); });
    std::cout << sandbox::sandboxSummary(engine) << std::endl;
    return shot.exitCode(engine);
}

/// The flag's value, else the environment variable's; empty when neither is set.
std::optional<std::string> flagOrEnv(std::optional<std::string> text, const char* variable) {
    if (text) return text;
    // A variable that is set but empty still counts as set, so its empty text goes on to the
    // caller's parser instead of giving the default.
    if (const char* env = std::getenv(variable)) return std::string(env);
    return std::nullopt;
}

/// The `--ads` value, else RAMPFLIGHT_ADS; empty when neither is set.
std::optional<platform::AdsMode> adsMode(std::optional<std::string> flag) {
    const std::optional<std::string> text = flagOrEnv(std::move(flag), platform::kAdsEnv);
    // Left empty rather than defaulted, because the default depends on whether the run is
    // headless, which only the caller knows.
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
    // With no text the parser is skipped and the mode stays Ok. The exception for a bad word is
    // caught in run and becomes exit code 2.
    if (text && !platform::parseSignInMode(*text, mode))
        throw std::invalid_argument("--services (or RAMPFLIGHT_SERVICES) must be ok or fail, not '" + *text +
                                    "'");
    return mode;
}

/// The links configuration: `--links`, else $RAMPFLIGHT_LINKS, else the one installed beside the binary.
game::LinksConfig linksConfig(const std::optional<std::string>& flag) {
    std::filesystem::path file;
    if (const std::optional<std::string> given = flagOrEnv(flag, "RAMPFLIGHT_LINKS")) {
        file = *given;
    } else {
#ifdef __EMSCRIPTEN__
        // A page is installed with no configuration: its buttons without a link stay hidden.
        return {};
#else
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) return {};
        file = self.parent_path() / RAMPFLIGHT_INSTALLED_LINKS;
#endif
    }
    std::vector<std::string> warnings;
    game::LinksConfig config = game::LinksConfig::load(file, warnings);
    for (const std::string& line : warnings) std::fprintf(stderr, "rampflight: %s\n", line.c_str());
    return config;
}

/// Parses the command line into `c`; an exit status when the process ends here (--help, --version, the man
/// page, a bad command line).
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& c) {
    CLI::App cli{"Rampflight: fly an animal as far as it will go."};
    declareOptions(cli, c);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return cli.exit(e); // --help, --version
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "rampflight: %s (see --help)\n", e.what());
        return kBadCommandLine;
    }
    if (c.manPage) {
        std::cout << manPage(cli);
        return 0;
    }
    return std::nullopt;
}

/// Turns the raw words that need no services into options (hero, display, window size, mode); an exit
/// status when they cannot be used.
std::optional<int> settleOptions(CommandLine& c) {
    Options& opt = c.opt;
    // Through the menus the shop's choice flies; a flag that seemed to work there would mislead.
    if (opt.hero >= 0 && !opt.run) {
        std::fprintf(stderr, "rampflight: --hero needs --run; through the menus, choose the hero in the shop "
                             "(see --help)\n");
        return kBadCommandLine;
    }
    if (kInBrowser) {
        // A page always has its canvas: headless there only keeps it quiet.
        opt.silent = opt.headless;
        opt.headless = false;
    }
    if (!opt.headless) engine::SdlDisplay::beforeThreads();
    opt.sizeGiven = !c.size.empty();
    if (opt.sizeGiven) parseSize(c.size, opt.width, opt.height);
    const auto& modes = modeNames();
    opt.mode = static_cast<int>(std::find(modes.begin(), modes.end(), c.mode) - modes.begin());
    return std::nullopt;
}

/// Reads the `--script` file; an exit status when it cannot be read or parsed.
std::optional<int> readScript(CommandLine& c) {
    if (c.script.empty()) return std::nullopt;
    try {
        c.opt.script = driver::parseScriptFile(c.script);
    } catch (const driver::ScriptError& e) {
        std::fprintf(stderr, "rampflight: %s: %s\n", c.script.c_str(), e.what());
        return kBadCommandLine;
    }
    return std::nullopt;
}

/// The settings read from flags and the environment (powerups, consent, links, promotion feed, ads, game
/// services); an exit status when one of them is bad.
std::optional<int> readSettings(CommandLine& c, platform::ConsentFlags& consentState) {
    Options& opt = c.opt;
    try {
        if (c.powerups) opt.powerups = parsePowerups(*c.powerups);
        const platform::EnvLookup env = [](const char* k) { return std::getenv(k); };
        consentState = platform::consentFromSettings(c.gdpr, c.consent, env);
        const game::LinksConfig links = linksConfig(c.links);
        game::SocialAccounts::current() = links.accounts;
        game::PromoFeedAddress::current =
            game::PromoFeedAddress::fromSettings(c.promoFeed, env, opt.headless, links.promoFeed);
        opt.ads = adsMode(c.ads);
        opt.signIn = signInMode(c.services);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "rampflight: %s\n", e.what());
        return kBadCommandLine;
    }
    return std::nullopt;
}

/// Puts every platform service in place (they outlive every engine), then prints or plays.
int withServices(const Options& opt, const platform::ConsentFlags& consentState) {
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

} // namespace

int run(int argc, char** argv) {
    // A balancing report's child ends with the report, even one that was killed outright.
    balance::ChildProcess::followParent();
    CommandLine c;
    if (std::optional<int> status = parseCommandLine(argc, argv, c)) return *status;
    if (std::optional<int> status = settleOptions(c)) return *status;
    // The report's children have data folders of their own; this process plays nothing.
    if (c.balanceJumps)
        return balance::BalanceCommand::run(*c.balanceJumps, c.freshRuns, c.balanceOut,
                                            c.balanceJobs.value_or(0));
    if (std::optional<int> status = readScript(c)) return *status;
    platform::ConsentFlags consentState;
    if (std::optional<int> status = readSettings(c, consentState)) return *status;
    // A replay plays on a scratch copy of its own profile and touches no data folder.
    if (!c.replay.empty()) return replayFile(c.opt, c.replay);
    return withServices(c.opt, consentState);
}

} // namespace app
