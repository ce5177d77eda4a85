/*
 * Declares the command line's options and checks their words, so a malformed number, size or mode
 * is refused during parsing, before any service or engine exists. `parseCommandLine` calls
 * `declareOptions` and then parses, which writes into the `CommandLine` through the references
 * bound here. A check answers with an empty string to accept a word and with the error message to
 * refuse it. The size and mode stay text until `settleOptions` turns them into numbers, and the
 * settings that have an environment variable are read later still, in `readSettings`.
 */
#include "app/CommandLine.hpp"

#include "app/PendingScreenshot.hpp"
#include "balance/BalanceCommand.hpp"
#include "ui/Settings.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace app {

namespace {

/// Plain decimal digits that fit a T, every character used: no sign, no spaces, no hex.
template <typename T> bool decimal(std::string_view text, T& value) {
    // `from_chars` stops quietly at the first character it cannot use, so "12x" reads as 12 and
    // only the comparison with `end` refuses it. By then `value` already holds 12, so callers must
    // ignore it after a false result.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The minus sign needs its own test because `from_chars` accepts one for signed types. A
    // number too large for T comes back as an error, not as a clipped value.
    return !text.empty() && text[0] != '-' && error == std::errc() && stop == end;
}

/// Plain decimal digits that fit a T, `least` or more: the parser alone would read "-1" as the largest
/// unsigned number, a number too large as the largest one, and "010" as octal. Leading zeros are dropped so
/// that what is left reads as decimal.
template <typename T> CLI::Validator wholeNumber(T least = 0) {
    return CLI::Validator(
        [least](std::string& text) {
            T value{};
            if (!decimal(std::string_view(text), value) || value < least)
                return "expected a whole number from " + std::to_string(least) + " to " +
                       std::to_string(std::numeric_limits<T>::max()) + ", not \"" + text + "\"";
            // The rewritten word is what later checks and the parser's own conversion see: "007"
            // goes on as "7".
            text = std::to_string(value);
            return std::string();
        },
        "");
}

// Leaves the word as it is and only judges it. "2.5" and "1e2" pass; "0x10" fails because reading
// stops at the x, and "1e99" because it does not fit a float.
std::string gameSeconds(const std::string& text) {
    // Decimal only: strtof would also take hex, leading spaces and a plus sign.
    float seconds = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::general);
    // `from_chars` also reads "inf" and "nan" without an error, which is why finiteness is tested
    // separately.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0.0f)
        return "expected seconds of game time, 0 or more, not \"" + text + "\"";
    return {};
}

// An empty path must not get through, because App takes an empty script, replay or data folder to
// mean that the option was not given.
std::string notEmpty(const std::string& text) {
    return text.empty() ? "expected a path, not an empty word" : std::string();
}

} // namespace

// The order is part of the meaning: `settleOptions` stores a mode as its position here, so "trial"
// becomes 1. The list is a static, so the reference stays valid and separate calls give iterators
// into the same vector.
const std::vector<std::string>& modeNames() {
    static const std::vector<std::string> modes = {"single", "trial", "marathon"};
    return modes;
}

// Splits at the first x of either case: "1280x720" gives 1280 and 720, while "1280x720x2" fails
// because "720x2" is not all digits. A missing side fails as an empty number. `w` and `h` are
// written only on success, so a caller's defaults survive a refused word.
bool parseSize(const std::string& text, int& w, int& h) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int cw = 0, ch = 0;
    const std::string_view all(text);
    if (!decimal(all.substr(0, x), cw) || !decimal(all.substr(x + 1), ch)) return false;
    constexpr int kMax = game::Settings::kMaxWindowSide;
    if (cw < 16 || ch < 16 || cw > kMax || ch > kMax) return false;
    w = cw;
    h = ch;
    return true;
}

// `c` must stay in place until parsing is over, since the options keep references to its fields.
// An option that is not given leaves its field alone, so the defaults in `CommandLine` stand and
// an empty optional tells App to look elsewhere.
void declareOptions(CLI::App& cli, CommandLine& c) {
    Options& opt = c.opt;
    cli.footer("Exit codes: 0 done, 1 a failure at run time, 2 a bad command line or script, 3 a script that "
               "waited in vain or tapped a button that is not there.");
    cli.set_version_flag("--version", std::string("rampflight ") + RAMPFLIGHT_VERSION,
                         "Print the version and exit");
    cli.add_flag("--headless", opt.headless, "Run without a window");
    cli.add_option("--frames", opt.frames, "Stop after this many frames")->transform(wholeNumber<long>());
    cli.add_option("--seed", opt.seed, "Seed of the random numbers")->transform(wholeNumber<std::uint64_t>());
    // The checks run in the order they are added, so the target check never gets an empty path.
    cli.add_option("--screenshot", opt.screenshot,
                   "Write the frame at --at seconds to this PNG file and stop; exit code 1 when the run "
                   "ends first")
        ->check(notEmpty)
        ->check(PendingScreenshot::targetProblem);
    cli.add_option("--at", opt.at, "Game time of the screenshot in seconds")->check(gameSeconds);
    cli.add_option("--data-dir", opt.dataDir, "Folder of the save file and preferences")->check(notEmpty);
    cli.add_flag("--print-profile", opt.printProfile, "Print the saved player profile as JSON and exit");
    cli.add_flag("--print-services", opt.printServices,
                 "Print the achievements and leaderboard of the local game services as JSON and exit");
    cli.add_option("--gdpr", c.gdpr, "Whether GDPR applies: yes, no or unknown (else $RAMPFLIGHT_GDPR)");
    cli.add_option("--consent", c.consent,
                   "Whether personal information may be collected: yes or no (else $RAMPFLIGHT_CONSENT)");
    // Stored unchecked: `adsMode` parses this word or the environment variable's with the same
    // code, so a bad one from either source ends with the same message and exit code. `--services`
    // works the same way.
    cli.add_option(
        "--ads", c.ads,
        "Ad network: ok, slow (slow loads), fail (every load fails) or none (else $RAMPFLIGHT_ADS; "
        "default none headless, else ok: the bot closes ads too)");
    cli.add_option("--services", c.services,
                   "Game-services sign-in: ok, or fail (every attempt fails) (else $RAMPFLIGHT_SERVICES; "
                   "default ok)");
    cli.add_flag("--run", opt.run, "Start a single-player jump at once, without the menus");
    cli.add_flag("--autoplay", opt.autoplay,
                 "Let the built-in bot play, through the menus unless --run is given");
    // The membership check guarantees that the search in `settleOptions` finds the word, so the
    // position it stores is a real mode.
    cli.add_option("--mode", c.mode,
                   "Mode the bot picks in the menu: single, trial or marathon (default single)")
        ->check(CLI::IsMember(modeNames()));
    cli.add_option("--jumps", opt.jumps,
                   "Stop after this many finished jumps, or whole matches in trial and marathon (the bot "
                   "through the menus headless: 1 by default)")
        ->transform(wholeNumber<long>());
    cli.add_option("--script", c.script, "Drive the game with the actions of this script file")
        ->check(notEmpty);
    // The transform runs before the range check, so "03" reaches it as "3". It also refuses "-1",
    // so a hero of 0 or more can serve `settleOptions` as the sign that the option was given.
    cli.add_option("--hero", opt.hero,
                   "Hero to fly with --run: 0 giraffe, 1 rhino, 2 pug, 3 croco (default: the profile's; "
                   "through the menus the shop chooses)")
        ->transform(wholeNumber<int>())
        ->check(CLI::Range(0, 3));
    cli.add_option("--powerups", c.powerups, powerupsHelp());
    cli.add_option("--promo-feed", c.promoFeed,
                   "Address of the cross-promotion feed, or off (else $RAMPFLIGHT_PROMO_FEED, else the links "
                   "configuration's; off when headless)");
    cli.add_option(
           "--links", c.links,
           "Links configuration: the maker's accounts and the promotion feed (else $RAMPFLIGHT_LINKS, "
           "else the one installed with the game)")
        ->check(notEmpty);
    cli.add_flag("--sandbox", opt.sandbox, "Run the physics sandbox scene instead of the game");
    cli.add_option("--replay", c.replay,
                   "Play a recorded jump back (a file from the data folder's replays) and print its summary")
        ->check(notEmpty);
    // Being given at all is what makes `run` write the report instead of playing. The pointer is
    // kept so that the options below can name this one as required; without it they are a parse
    // error, not silently ignored.
    CLI::Option* balance =
        cli.add_option("--balance", c.balanceJumps,
                       "Write the balancing report: this many bot jumps per hero, without and with every "
                       "powerup, and a fresh profile's first runs, in parallel child processes")
            ->transform(wholeNumber<long>(1))
            ->check(CLI::Range(1L, balance::BalanceCommand::kMostJumpsPerHero));
    cli.add_option("--fresh-runs", c.freshRuns,
                   "The fresh profile's runs in the balancing report (default " +
                       std::to_string(balance::BalanceCommand::kFreshProfileRuns) + ")")
        ->transform(wholeNumber<long>(1))
        ->needs(balance);
    cli.add_option("--out", c.balanceOut, "Folder of the balancing report (default: balance)")
        ->check(notEmpty)
        ->needs(balance);
    // Zero is refused here, which leaves it free for `run` to pass when the option is absent.
    cli.add_option("--jobs", c.balanceJobs,
                   "Child processes of the balancing report at once (default: the CPUs this process may use)")
        ->transform(wholeNumber<unsigned>(1))
        ->needs(balance);
    // The numbers read here are thrown away and only the verdict counts. `settleOptions` parses
    // the word again without looking at the result, so it relies on this check. An empty word is
    // refused too, so an empty `c.size` means no size was given.
    cli.add_option("--size", c.size,
                   "Window or offscreen size, WxH (default: the last window's, else 1280x720)")
        ->check([](const std::string& v) {
            int w, h;
            return parseSize(v, w, h) ? std::string() : std::string("expected WxH, 16 to 8192 pixels a side");
        });
    // Hidden: the build writes the man page with it.
    cli.add_flag("--man-page", c.manPage, "Print the man page (roff) and exit")->group("");
}

} // namespace app
