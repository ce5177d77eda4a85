// The reporting of whole jumps, end to end through the real executable: headless bot jumps in one data
// folder, then the profile, the analytics log and the game-services store as the player's disk holds them.
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

using testsupport::Outcome;
using testsupport::rampflight;

// Callers append this straight after their last option, so the text has to bring its own leading
// space. Naming the same folder in several runs is what lets one process find what an earlier one
// saved.
std::string inFolder(const testsupport::TempFolder& dir) {
    return testsupport::dataDirArg(dir.path());
}

/// One headless bot jump; its summary line.
json botJump(const testsupport::TempFolder& dir, int hero, int seed, const std::string& more) {
    const Outcome run = rampflight("--headless --run --autoplay --hero " + std::to_string(hero) + " --seed " +
                                   std::to_string(seed) + " " + more + inFolder(dir));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Takes the first line of the output only; without a newline, find returns npos and substr
    // keeps everything. The last argument, false, makes the parser return a discarded value for
    // bad text instead of throwing a parse error.
    const json summary = json::parse(run.out.substr(0, run.out.find('\n')), nullptr, false);
    EXPECT_EQ(summary.value("end", ""), "rest") << run.out << run.err;
    return summary;
}

// Starts a separate process that prints stored data, so the tests see what reached the disk and
// not what a running game still holds in memory. Here the whole output is one JSON document.
json printed(const testsupport::TempFolder& dir, const char* what) {
    const Outcome run = rampflight(std::string(what) + inFolder(dir));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

std::vector<json> analyticsLines(const testsupport::TempFolder& dir) {
    std::vector<json> lines;
    // If the log does not exist, the stream fails to open, the first getline fails too and the
    // result is empty. The closed consent gate test relies on this, as it accepts a missing log
    // and an empty one alike.
    std::ifstream in(dir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
    return lines;
}

/// The "Game Over:Score:" events, in order.
std::vector<json> scoreEvents(const std::vector<json>& lines) {
    std::vector<json> out;
    // rfind with position 0 can match only at the start, which makes it a prefix test. copy_if
    // keeps the order, so the first event belongs to the first jump.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [](const json& e) { return e.value("name", "").rfind("Game Over:Score:", 0) == 0; });
    return out;
}

/// A score band "lo-hi" holds the score when lo <= score < hi; scores up to 9 stand for themselves.
bool bandHolds(const std::string& name, int score) {
    const std::string band = name.substr(std::string("Game Over:Score:").size());
    // The search starts at index 1 so that the minus sign of a negative score is not taken for the
    // dash of a band: "-12" has no dash and stands for itself, while "10-20" splits at index 2
    // into 10 and 20.
    const std::size_t dash = band.find('-', 1);
    if (dash == std::string::npos) return score <= 9 && band == std::to_string(score);
    const int lo = std::stoi(band.substr(0, dash));
    const int hi = std::stoi(band.substr(dash + 1));
    // The upper bound is exclusive: "10-20" holds 19 but not 20, which belongs to the next band. A
    // band must also be at least 10 wide.
    return score >= 10 && lo <= score && score < hi && hi - lo >= 10;
}

/// What each achievement asks of one jump, read off its summary line.
struct Threshold {
    // Has to match the name in the services store letter for letter, since the test looks it up
    // there.
    const char* name;
    std::function<bool(const json&)> reached;
};

std::vector<Threshold> thresholds() {
    // The inner lambda outlives this call, so it copies the key pointer and the limit; the pointer
    // stays valid because the keys are string literals. The limit itself counts: a distance of
    // exactly 500 reaches the 500 mark, and 499 does not.
    auto atLeast = [](const char* key, double v) {
        return [=](const json& s) { return s[key].get<double>() >= v; };
    };
    return {
        {"achievement_wrong_direction", [](const json& s) { return s["distance"].get<int>() < 0; }},
        {"achievement_500_meters_mark", atLeast("distance", 500)},
        {"achievement_1000_meters_mark", atLeast("distance", 1000)},
        {"achievement_100_meters_height", atLeast("altitude", 100)},
        {"achievement_200_meters_height", atLeast("altitude", 200)},
        {"achievement_300_meters_height", atLeast("altitude", 300)},
        {"achievement_250_coins", atLeast("coins", 250)},
        {"achievement_3_boosts", atLeast("boosts", 3)},
        {"achievement_7_boosts", atLeast("boosts", 7)},
        {"achievement_3_rims", atLeast("rims", 3)},
        {"achievement_7_rims", atLeast("rims", 7)},
        {"achievement_15_backflips", atLeast("backflips", 15)},
        {"achievement_15_frontflips", atLeast("frontflips", 15)},
        {"achievement_20_hits", atLeast("hits", 20)},
        {"achievement_30_seconds_airtime", atLeast("longestair", 30)},
        {"achievement_45_seconds_airtime", atLeast("longestair", 45)},
        {"achievement_60_seconds_airtime", atLeast("longestair", 60)},
    };
}

TEST(ReportingCommand, TwoJumpsAddUpInTheProfileTheAnalyticsLogAndTheServicesStore) {
    testsupport::TempFolder dir;
    // A braced list is evaluated from left to right, so hero 2 jumps first and hero 0 second, into
    // the same folder. The options differ on purpose: being outside the GDPR and having given
    // consent must each let the score event through.
    const json jumps[] = {botJump(dir, 2, 3, "--gdpr no"), botJump(dir, 0, 4, "--consent yes")};
    const int d0 = jumps[0]["distance"], d1 = jumps[1]["distance"];
    const int coins = jumps[0]["coins"].get<int>() + jumps[1]["coins"].get<int>();
    // With no coins at all, the sums below would agree as 0 and 0 and prove nothing.
    ASSERT_GT(coins, 0);

    const json profile = printed(dir, "--print-profile");
    EXPECT_EQ(profile["sumd"], d0 + d1);
    // The folder started empty and nothing is bought between the jumps, so the cash in hand equals
    // the total ever collected.
    EXPECT_EQ(profile["cash"], coins);
    EXPECT_EQ(profile["tcoins"], coins);
    EXPECT_EQ(profile["tgames"], 2);
    EXPECT_EQ(profile["rlongest"], std::max(d0, d1));

    const std::vector<json> scores = scoreEvents(analyticsLines(dir));
    ASSERT_EQ(scores.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int d = jumps[i]["distance"];
        EXPECT_TRUE(bandHolds(scores[static_cast<std::size_t>(i)]["name"], d))
            << scores[static_cast<std::size_t>(i)];
        // The event's name gives only the band; its value carries the exact distance.
        EXPECT_EQ(scores[static_cast<std::size_t>(i)]["value"], static_cast<double>(d));
    }

    const json services = printed(dir, "--print-services");
    std::vector<int> board;
    for (const json& s : services["leaderboard"]["scores"]) board.push_back(s["score"]);
    ASSERT_FALSE(board.empty());
    // Only the best score is compared, so the board may hold one entry or several.
    EXPECT_EQ(*std::max_element(board.begin(), board.end()), std::max(d0, d1));
    std::set<std::string> unlocked;
    for (const json& a : services["achievements"])
        if (a["unlocked"].get<bool>()) unlocked.insert(a["name"]);
    for (const Threshold& t : thresholds()) {
        // Achievements are judged jump by jump, not on the sum: two jumps of 300 m do not earn the
        // 500 m mark. The comparison below works both ways, so an achievement unlocked without
        // being earned fails as well.
        const bool earned = t.reached(jumps[0]) || t.reached(jumps[1]);
        EXPECT_EQ(unlocked.count(t.name) == 1, earned) << t.name;
    }
}

TEST(ReportingCommand, WithTheConsentGateClosedNothingReachesAnalyticsButTheRestIsKept) {
    testsupport::TempFolder dir;
    const json jump = botJump(dir, 1, 5, "--gdpr yes --consent no");
    EXPECT_TRUE(analyticsLines(dir).empty());
    EXPECT_EQ(printed(dir, "--print-profile")["sumd"], jump["distance"]);
    EXPECT_FALSE(printed(dir, "--print-services")["leaderboard"]["scores"].empty())
        << "scores and achievements are not behind the gate";
}

TEST(ReportingCommand, PowerupsForAJumpMustBeSixLevelsEachWithinItsSlotsRange) {
    testsupport::TempFolder dir;
    // Covers too few and too many levels, a letter, a value out of range, signs, empty fields and
    // a leading blank. The quotes added below keep such a blank inside the argument.
    for (const char* bad : {"1,2,3", "1,2,3,4,5,6,7", "a,0,0,0,0,0", "10,0,0,0,0,0", "-1,0,0,0,0,0",
                            "0,0,,0,0,0", "0,0,0,0,0,0,", "''", "+1,0,0,0,0,0", " 1,0,0,0,0,0"}) {
        const Outcome run =
            rampflight(std::string("--headless --run --powerups '") + bad + "'" + inFolder(dir));
        EXPECT_EQ(run.exitCode, 2) << bad << ": " << run.err;
        EXPECT_NE(run.err.find("--powerups"), std::string::npos) << bad << ": " << run.err;
    }
    // A level above what its slot knows would leave the energy unspent and the jump without end.
    struct TooHigh {
        const char* levels;
        const char* says;
    };
    // Messages count the slots from 1: a 2 in the first place is reported as count 1, whose
    // highest level is 1, and a 3 in the last place as count 6, whose highest is 2.
    for (const TooHigh& c : {TooHigh{"2,0,0,0,0,0", "magnet (count 1) takes 0 to 1, not 2"},
                             TooHigh{"0,9,0,0,0,0", "energy saving (count 2) takes 0 to 2, not 9"},
                             TooHigh{"0,0,0,0,0,3", "energy per rim (count 6) takes 0 to 2, not 3"}}) {
        const Outcome run =
            rampflight(std::string("--headless --run --powerups ") + c.levels + inFolder(dir));
        EXPECT_EQ(run.exitCode, 2) << c.levels << ": " << run.err;
        // The whole error output is compared, so the message must be the only thing printed there.
        EXPECT_EQ(run.err, std::string("rampflight: --powerups: ") + c.says + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ZOPH.dat")) << "a refused command plays nothing";

    // Double coins: every coin counts two, and the profile's own powerups are left as they were.
    const json doubled = botJump(dir, 3, 2, "--powerups 0,0,0,1,0,0");
    // Zero is even too, so the check for an even count means something only if coins were
    // collected.
    EXPECT_GT(doubled["coins"].get<int>(), 0);
    EXPECT_EQ(doubled["coins"].get<int>() % 2, 0);
    // Slots are numbered from 0 in the profile, so bought3 matches the fourth level in the list,
    // the one set to 1 above.
    EXPECT_EQ(printed(dir, "--print-profile")["bought3"], 0);

    // Every slot at its highest level: the jump still comes to rest.
    botJump(dir, 0, 2, "--powerups 1,2,1,1,2,2");
}

} // namespace
