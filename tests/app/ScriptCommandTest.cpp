// Whole games driven through the real executable: the bot through the menus, scripts, and what a script
// that cannot run, or waits in vain, ends with.
#include "game/flow/challenges.hpp"
#include "game/tables/AchievementTexts.hpp"
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::Outcome;
using testsupport::rampflight;

// With exceptions switched off, a line that is not JSON becomes a discarded value. It still counts
// as a line, so the size checks in the tests notice stray output.
std::vector<json> jsonLines(const std::string& out) {
    std::vector<json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
    return lines;
}

// Asks a new process for the profile, so the tests see what was saved to disk. The data folder is
// `dir` itself: a test that plays in a subfolder has to print its profile on its own.
json profileIn(const testsupport::TempFolder& dir) {
    const Outcome run = rampflight("--print-profile" + testsupport::dataDirArg(dir.path()));
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so work
    // only in void functions.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

std::filesystem::path writeScript(const testsupport::TempFolder& dir, const std::string& text) {
    const std::filesystem::path file = dir.path() / "script.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // any caller starts the game.
    std::ofstream(file) << text;
    return file;
}

/// The text of the dumped label whose path ends in `/name`.
std::string textOf(const json& dump, const std::string& name) {
    // The slash in front of `name` makes it match whole path parts: "distance" finds
    // ".../distance" but not ".../bestdistance". The name may span several parts, such as "score
    // 1/face/best"; the first match in the dump's order wins.
    for (const json& t : dump["texts"]) {
        const std::string path = t["path"];
        if (path.size() > name.size() && path.ends_with("/" + name)) return t["text"];
    }
    // Returned instead of failing, so that a test can also state that a label is absent by
    // expecting exactly this text.
    return "(no " + name + ")";
}

/// The coins the challenges of `profile` have paid so far, read from its levels: each level a kind climbed
/// paid that level's reward once (while no kind has reached its last level, which pays again and again).
int rewardsPaid(const json& profile) {
    const game::challenges tables;
    int paid = 0;
    for (int kind = 0; kind < game::challenges::kKinds; ++kind) {
        const int level = profile["unlocked" + std::to_string(kind)].get<int>();
        const std::vector<int>& rewards = tables.rewards(kind);
        // The last index is excluded because the sum below holds only while each level paid once.
        // With four rewards, levels 0 to 2 pass and level 3 fails.
        EXPECT_LT(level, static_cast<int>(rewards.size()) - 1)
            << "kind " << kind << " reached its last level";
        // A level of 2 means that rewards[0] and rewards[1] were paid; rewards[2] is still to be
        // earned.
        for (int n = 0; n < level; ++n) paid += rewards[static_cast<std::size_t>(n)];
    }
    return paid;
}

// Adds up the three printed summaries and compares the sums with the saved profile. The data
// folder starts empty, so the profile's totals can come from these jumps alone.
TEST(BotThroughTheMenus, PlaysEveryJumpFromTheMenuAndTheProfileAddsThemUp) {
    testsupport::TempFolder dir;
    const Outcome run =
        rampflight("--headless --autoplay --jumps 3 --seed 4" + testsupport::dataDirArg(dir.path() / "data"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> jumps = jsonLines(run.out);
    ASSERT_EQ(jumps.size(), 3u) << "one line per jump and nothing else: " << run.out;
    int distance = 0, coins = 0, hits = 0, rims = 0, front = 0, back = 0;
    for (const json& j : jumps) {
        // Stops at a line that did not parse, before its fields are read.
        ASSERT_TRUE(j.is_object()) << run.out;
        EXPECT_EQ(j["end"], "rest");
        EXPECT_GT(j["distance"].get<int>(), 0);
        distance += j["distance"].get<int>();
        coins += j["coins"].get<int>();
        hits += j["hits"].get<int>();
        rims += j["rims"].get<int>();
        front += j["frontflips"].get<int>();
        back += j["backflips"].get<int>();
    }
    EXPECT_NE(jumps[0], jumps[1]) << "each jump is a new one, not a replay of the first";

    // A second process reads the folder, so the totals must have been saved by the time the bot's
    // run ended.
    const Outcome printed = rampflight("--print-profile" + testsupport::dataDirArg(dir.path() / "data"));
    const json profile = json::parse(printed.out, nullptr, false);
    EXPECT_EQ(profile["tgames"], 3);
    EXPECT_EQ(profile["sumd"], distance);
    EXPECT_EQ(profile["tcoins"], coins);
    EXPECT_EQ(profile["thits"], hits);
    EXPECT_EQ(profile["trims"], rims);
    EXPECT_EQ(profile["tfflips"], front);
    EXPECT_EQ(profile["tbflips"], back);
    // Every run went through its end window, which paid the challenges met, the last run's too.
    const int paid = rewardsPaid(profile);
    EXPECT_GT(paid, 0) << "three ordinary runs meet a first challenge";
    // The bot buys nothing, so the cash is the coins picked up plus the challenge rewards, with
    // nothing taken off.
    EXPECT_EQ(profile["cash"], coins + paid);
    // A set drops duplicates, so three elements mean that the three current challenges are all of
    // different kinds.
    const std::set<int> kinds{profile["ch1"].get<int>(), profile["ch2"].get<int>(),
                              profile["ch3"].get<int>()};
    EXPECT_EQ(kinds.size(), 3u) << profile;
}

TEST(BotThroughTheMenus, ClosesTheInterstitialShownOnLeavingARunAndPlaysOn) {
    testsupport::TempFolder dir;
    // The frame cap only keeps a bot that never closes the ad from hanging the test.
    const Outcome run = rampflight("--headless --autoplay --ads ok --jumps 2 --seed 4 --frames 40000" +
                                   testsupport::dataDirArg(dir.path()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> jumps = jsonLines(run.out);
    // A bot stuck at the ad would leave only the first jump's line by the time the frame cap is
    // reached.
    ASSERT_EQ(jumps.size(), 2u) << "the second jump comes only after the ad is closed: " << run.out;
    for (const json& j : jumps) EXPECT_EQ(j["end"], "rest") << j;
}

// Works out the result of each mode again from the six printed distances and compares it with the
// match line, which comes last.
TEST(BotThroughTheMenus, PlaysAWholeTwoPlayerMatchToAVerdictThatAgreesWithItsJumps) {
    for (const char* mode : {"trial", "marathon"}) {
        SCOPED_TRACE(mode);
        testsupport::TempFolder dir;
        const Outcome run = rampflight(std::string("--headless --autoplay --seed 4 --mode ") + mode +
                                       testsupport::dataDirArg(dir.path()));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<json> lines = jsonLines(run.out);
        ASSERT_EQ(lines.size(), 7u) << "six jumps and the match: " << run.out;
        // Turn t belongs to player 1 when odd; each player's jumps in their order.
        std::array<std::vector<int>, 2> jumps;
        // The index starts at 0 while turns are counted from 1, so t = 0, 2 and 4 are player 1's
        // jumps and go to jumps[0].
        for (std::size_t t = 0; t < 6; ++t) {
            // Two-player runs have no coins to pick up: a coin means the bot took the wrong button.
            EXPECT_EQ(lines[t]["coins"], 0) << lines[t];
            jumps[t % 2].push_back(lines[t]["distance"].get<int>());
        }
        const json& match = lines[6];
        EXPECT_EQ(match["match"], mode);
        EXPECT_EQ(match["jumps"], json(jumps)) << match;
        // These hold won rounds in a trial and summed distances in a marathon; the verdict below
        // compares them the same way in both modes.
        int p1 = 0, p2 = 0;
        // The modes can disagree on the same jumps. With 60, 40, 30 against 45, 41, 31, the trial
        // goes to player 2 by two rounds to one, while the marathon goes to player 1 by 130 to
        // 117.
        if (std::string(mode) == "trial") {
            for (std::size_t i = 0; i < 3; ++i) {
                // Each comparison adds 1 or 0, and a round with equal distances counts for neither
                // player.
                p1 += jumps[0][i] > jumps[1][i];
                p2 += jumps[1][i] > jumps[0][i];
            }
            EXPECT_EQ(match["wins"], json({p1, p2}));
        } else {
            for (std::size_t i = 0; i < 3; ++i) {
                p1 += jumps[0][i];
                p2 += jumps[1][i];
            }
            EXPECT_EQ(match["totals"], json({p1, p2}));
        }
        // Compared as a whole, so the three spaces inside the winning texts matter.
        EXPECT_EQ(match["verdict"], p1 > p2 ? "PLAYER1   WON!" : p1 == p2 ? "DRAW!" : "PLAYER2   WON!");

        // A match keeps out of the player's record: nothing of it is saved.
        const json profile = profileIn(dir);
        // The folder was fresh, so any value other than zero was written by the match. A zero
        // "cash" also means that no challenge paid out for it.
        for (const char* total :
             {"sumd", "tcoins", "trims", "thits", "tfflips", "tbflips", "cash", "rlongest"})
            EXPECT_EQ(profile[total], 0) << total;
    }
}

TEST(ScriptCommand, TheSampleFliesAJumpAndTheStatisticsShowTheProfile) {
    testsupport::TempFolder dir;
    const Outcome run =
        rampflight("--headless --seed 4 --script '" RAMPFLIGHT_SCRIPTS_DIR "/first-jump.txt'" +
                   testsupport::dataDirArg(dir.path()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> lines = jsonLines(run.out);
    // The order is fixed by the script: the jump ends first, then the statistics are dumped, then
    // the menu after going back.
    ASSERT_EQ(lines.size(), 3u) << "the jump's summary and two dumps: " << run.out;
    const json& jump = lines[0];
    const json& stats = lines[1];
    const json& menu = lines[2];
    EXPECT_EQ(jump["end"], "rest") << "the script's jump is summed up like the bot's";
    // The whole list is compared, so no other screen may be active at the same time.
    EXPECT_EQ(stats["active"], json({"MenuCanvas/StatisticsScreen"})) << stats;

    const json profile = profileIn(dir);
    EXPECT_EQ(profile["tgames"], 1);
    EXPECT_EQ(profile["sumd"], jump["distance"]);
    // The labels are checked against the profile a second process reads, which ties the screen to
    // the saved values. Lengths carry an "m" with no space, so 123 shows as "123m".
    EXPECT_EQ(textOf(stats, "tgames"), "1");
    EXPECT_EQ(textOf(stats, "sumd"), std::to_string(profile["sumd"].get<int>()) + "m");
    EXPECT_EQ(textOf(stats, "tcoins"), std::to_string(profile["tcoins"].get<int>()));
    EXPECT_EQ(textOf(stats, "thits"), std::to_string(profile["thits"].get<int>()));
    // The label named "distance" shows the longest jump, not the sum, which has a label of its
    // own.
    EXPECT_EQ(textOf(stats, "distance"), std::to_string(profile["rlongest"].get<int>()) + "m");

    EXPECT_EQ(menu["active"], json({"MenuCanvas/Menu"})) << "Back returns to the menu: " << menu;
    EXPECT_GT(menu["t"].get<double>(), stats["t"].get<double>());
}

// Plays the sample script twice with the same seed, once as it is and once with the pause taken
// out, and expects the same summary from both.
TEST(ScriptCommand, TheSamplePauseLeavesTheJumpsSummaryAsItWasWithoutIt) {
    std::ifstream file(RAMPFLIGHT_SCRIPTS_DIR "/pause-jump.txt");
    const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The pause: its two presses of P, the look at the panel and the frames in between.
    const std::set<std::string> pauseLines = {"key p", "dump", "frames 600"};
    std::string withoutPause;
    int dropped = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // Cuts off a trailing comment. Without a '#', find() gives npos and substr() keeps the
        // whole line.
        std::string action = line.substr(0, line.find('#'));
        // Trims trailing spaces, so "key p  # pause" becomes "key p". On a blank line
        // find_last_not_of() gives npos, and adding 1 wraps round to 0, which erases the whole
        // string.
        action.erase(action.find_last_not_of(' ') + 1);
        if (pauseLines.count(action)) {
            ++dropped;
            continue;
        }
        withoutPause += line + "\n";
    }
    // Two key presses, one dump and one run of 600 frames. Should the sample change so that
    // another number of lines matches, the comparison would no longer be between a paused and an
    // unpaused jump, so the test stops here.
    ASSERT_EQ(dropped, 4) << "the sample pauses once: " << script;

    struct Run {
        std::vector<json> summaries;
        std::vector<json> dumps;
    };
    // Each call plays in a folder of its own, so the second run does not start from the first
    // one's profile.
    const auto play = [](const std::string& text) {
        testsupport::TempFolder dir;
        // A frame limit ends a pause that never lets go, where game time (and so every wait) stands still.
        const Outcome run =
            rampflight("--headless --seed 3 --frames 30000 --script '" + writeScript(dir, text).string() +
                       "'" + testsupport::dataDirArg(dir.path()));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Run out;
        // Only summaries have a "hero" key; everything else the script prints goes to the dumps.
        for (const json& line : jsonLines(run.out))
            (line.contains("hero") ? out.summaries : out.dumps).push_back(line);
        return out;
    };
    const Run paused = play(script);
    const Run plain = play(withoutPause);
    ASSERT_EQ(paused.dumps.size(), 1u);
    // Searches the text of the list instead of comparing it, so other screens may be active along
    // with the pause panel.
    EXPECT_NE(paused.dumps[0]["active"].dump().find("PausePanel"), std::string::npos) << paused.dumps[0];
    ASSERT_EQ(plain.summaries.size(), 1u);
    EXPECT_EQ(plain.summaries[0]["end"], "rest");
    EXPECT_GT(plain.summaries[0]["distance"].get<int>(), 0);
    ASSERT_EQ(paused.summaries.size(), 1u) << "the paused jump ended too";
    // Compares the whole summary as text. As it includes the frame count, the 600 paused frames
    // must not be counted as part of the jump.
    EXPECT_EQ(paused.summaries[0].dump(), plain.summaries[0].dump()) << "frames, seconds and every result";
}

// One way for a script to end: the script's text, extra options for the game, and the exit code
// and message to expect.
struct Ending {
    const char* script;
    const char* args;
    int exitCode;
    const char* named; ///< what stderr must say
};

TEST(ScriptCommand, TheFreeCoinsVideoPaysFiftyWhenClosedAndNothingWhenAdFree) {
    struct Case {
        bool adFree;
        int exitCode; ///< ad-free: no video, so the wait for its close button fails
        int cash;
    };
    // With ads the closed video pays 50 coins. Without them the script fails with code 3 at the
    // wait for the close button, and the profile must still be readable and hold no coins.
    for (const Case& c : {Case{false, 0, 50}, Case{true, 3, 0}}) {
        SCOPED_TRACE(c.adFree ? "ad-free" : "with ads");
        testsupport::TempFolder dir;
        // Written before the game starts, so that the run finds the player already ad-free.
        if (c.adFree) std::ofstream(dir.path() / "prefs.json") << R"({"ads": 1})";
        const Outcome run =
            rampflight("--headless --ads ok --script '" + std::string(RAMPFLIGHT_SCRIPTS_DIR) +
                       "/free-coins.txt'" + testsupport::dataDirArg(dir.path()));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(profileIn(dir)["cash"], c.cash);
    }
}

// Code 2 means the script was refused when it was read; code 3 means the game was running when a
// step failed.
TEST(ScriptCommand, ABadLineStopsBeforeTheGameAndAFailedWaitOrTapEndsItWithCodeThree) {
    const Ending cases[] = {
        {"wait Single\ntap Single\n\nsleep soon\n", "", 2, "line 4: "},
        {"# nothing yet\nwait Single\nfly away\n", "", 2, "line 3: unknown action 'fly'"},
        {"\x1b]0;owned\x07 1\n", "", 2, "line 1: unknown action '\\x1b]0;owned\\x07'"},
        {"wait Single\nwait Nowhere 2\ndump\n", "", 3, "line 2: wait 'Nowhere'"},
        {"wait Single\ntap Single\ntap Single\n", "", 3, "line 3: tap 'Single'"},
        {"tap Play\n", "--run", 3, "line 1: tap 'Play'"},
        // A button under the consent dialog is not pressed for the player, whatever its name.
        {"wait Allow 30\nsleep 1\ntap Single\n", "--gdpr yes --ads ok", 3,
         "line 3: tap 'Single': covered by the screen 'HouseConsent/HouseConsent'"},
    };
    for (const Ending& c : cases) {
        testsupport::TempFolder dir;
        // The script lies next to the "data" folder and not in it, so the check for that folder
        // below sees only what the game created.
        const std::filesystem::path script = writeScript(dir, c.script);
        const Outcome run = rampflight("--headless " + std::string(c.args) + " --script '" + script.string() +
                                       "'" + testsupport::dataDirArg(dir.path() / "data"));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.script << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "no terminal escape comes through raw";
        // Nothing after the failing step may run: the "dump" behind the vain wait would print a
        // line here.
        EXPECT_TRUE(run.out.empty()) << c.script << run.out;
        if (c.exitCode == 2) {
            // The test never creates this folder, so its absence shows that the bad script was
            // refused before any data was written.
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"))
                << c.script << ": the game never started";
        }
    }
}

} // namespace

namespace {

/// Today's UTC date, "2026-12-24".
std::string todayUtc() {
    // system_clock counts from the Unix epoch in UTC, so rounding down to whole days gives the UTC
    // date whatever the machine's time zone.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{day};
    // A date with a four-digit year takes 10 characters and the closing null; snprintf never
    // writes past the 16.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

/// The best of the jumps' summaries for an achievement's measure (the least distance for one reached
/// below its threshold).
double bestOf(const std::vector<json>& jumps, const game::AchievementThreshold& a) {
    // The position in this table is the numeric value of the achievement's measure, so the keys
    // must stay in the order of that enumeration, and a new measure needs its key at the matching
    // place.
    static const char* const kKeys[] = {"distance",  "altitude",   "coins", "boosts",    "rims",
                                        "backflips", "frontflips", "hits",  "longestair"};
    const char* key = kKeys[static_cast<int>(a.measure)];
    // Starts from the first jump, so `jumps` must not be empty; the caller has asserted that it
    // holds three.
    double best = jumps.front()[key].get<double>();
    // For distances of 120, 80 and 200 the result is 80 for an achievement reached below its
    // threshold and 200 for any other.
    for (const json& j : jumps)
        best = a.below ? std::min(best, j[key].get<double>()) : std::max(best, j[key].get<double>());
    return best;
}

// One process flies the jumps and a second one only looks at the screens, so all that is shown
// must come from the data folder. The expected rows are worked out from the printed summaries.
TEST(ScriptCommand, AfterThreeBotJumpsTheServicesScreensShowWhatTheyEarned) {
    testsupport::TempFolder dir;
    const Outcome bot =
        rampflight("--headless --autoplay --jumps 3 --seed 2" + testsupport::dataDirArg(dir.path()));
    ASSERT_EQ(bot.exitCode, 0) << bot.err;
    const std::vector<json> jumps = jsonLines(bot.out);
    ASSERT_EQ(jumps.size(), 3u) << bot.out;

    const Outcome look = rampflight("--headless --script '" RAMPFLIGHT_SCRIPTS_DIR "/services-screens.txt'" +
                                    testsupport::dataDirArg(dir.path()));
    ASSERT_EQ(look.exitCode, 0) << look.err;
    const std::vector<json> dumps = jsonLines(look.out);
    ASSERT_EQ(dumps.size(), 2u) << look.out;
    // The achievements screen lies over the menu, which stays active beneath it.
    EXPECT_EQ(dumps[0]["active"], json({"MenuCanvas/Menu", "ServicesAchievements/ServicesAchievements"}));

    const std::string today = todayUtc();
    int unlocked = 0;
    // Thresholds and texts are parallel tables: entry i of one belongs to entry i of the other, so
    // they must be kept in the same order.
    for (std::size_t i = 0; i < std::size(game::kAchievementThresholds); ++i) {
        const game::AchievementThreshold& a = game::kAchievementThresholds[i];
        const double best = bestOf(jumps, a);
        // "Below" is strict and the other way includes the threshold: with a threshold of 100, a
        // best of exactly 100 earns an ordinary achievement but not one to be reached below it.
        const bool earned = a.below ? best < a.threshold : best >= a.threshold;
        const std::string row = std::string(game::kAchievementTexts[i].name) + "/face/";
        EXPECT_EQ(textOf(dumps[0], row + "state"), earned ? "UNLOCKED " + today : "LOCKED") << row;
        // Progress is all or nothing here; a jump that comes close still shows 0%.
        EXPECT_EQ(textOf(dumps[0], row + "progress"), earned ? "100%" : "0%") << row;
        unlocked += earned;
    }
    // Without this the loop would also pass if every row were locked, and unlocking would go
    // untested.
    EXPECT_GT(unlocked, 0) << "the seed's jumps earn something";

    std::vector<int> distances;
    for (const json& j : jumps) distances.push_back(j["distance"]);
    // Sorting through reverse iterators leaves the vector in descending order, as the board lists
    // it: 80, 200, 120 becomes 200, 120, 80.
    std::sort(distances.rbegin(), distances.rend());
    const json& board = dumps[1];
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const std::string row = "score " + std::to_string(i + 1) + "/face/";
        // Unlike the statistics screen, the board puts a space before the "m".
        EXPECT_EQ(textOf(board, row + "distance"), std::to_string(distances[i]) + " m") << row;
        EXPECT_EQ(textOf(board, row + "date"), today) << row;
    }
    // Only the top row carries the mark, and three jumps make three rows. The placeholder textOf()
    // returns for a missing label is what shows that the second mark and the fourth row are
    // absent.
    EXPECT_EQ(textOf(board, "score 1/face/best"), "YOUR BEST");
    EXPECT_EQ(textOf(board, "score 2/face/best"), "(no score 2/face/best)");
    EXPECT_EQ(textOf(board, "score 4/face/distance"), "(no score 4/face/distance)");
}

} // namespace
