// The balancing report's tables against the jump lines they came from, read back out of the Markdown.
#include "balance/ReportWriter.hpp"

#include "balance/FreshProfile.hpp"
#include "balance/JumpLine.hpp"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using balance::JumpLine;

// Builds one summary line in the form `JumpLine::parse` reads. Only the arguments vary; the other
// fields are fixed, so a table of jump lengths shows 50.5 throughout. `std::to_string` writes a
// double with six decimals, such as 12.500000.
std::string jumpLine(int hero, int seed, int distance, int coins, int front, int back, double air) {
    return "{\"hero\":" + std::to_string(hero) + ",\"seed\":" + std::to_string(seed) +
           ",\"frames\":3000,\"seconds\":50.5,\"distance\":" + std::to_string(distance) +
           ",\"coins\":" + std::to_string(coins) +
           ",\"boosts\":2,\"rims\":1,\"hits\":6,\"frontflips\":" + std::to_string(front) +
           ",\"backflips\":" + std::to_string(back) +
           ",\"altitude\":40.5,\"longestair\":" + std::to_string(air) + ",\"end\":\"rest\"}";
}

/// The five numbers of `hero`'s row in the table under `### measure` in the section `## section`.
std::optional<std::array<double, 5>> tableRow(const std::string& md, const std::string& section,
                                              const std::string& measure, const std::string& hero) {
    // The space after the hashes matters: `### ` headings do not match, so the search for the
    // section's end passes over its subsections. In the last section that end is `npos`, which no
    // found position exceeds.
    std::size_t at = md.find("\n## " + section);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t sectionEnd = md.find("\n## ", at + 1);
    at = md.find("\n### " + measure + "\n", at);
    // Without the second test, a measure missing from this section would be found in a later one
    // and its numbers taken for this section's.
    if (at == std::string::npos || at > sectionEnd) return std::nullopt;
    // A blank line ends the table. If there is none, the length is clamped by `substr` and the
    // text runs to the end.
    const std::size_t tableEnd = md.find("\n\n", md.find("| hero", at));
    std::istringstream rows(md.substr(at, tableEnd - at));
    for (std::string row; std::getline(rows, row);) {
        if (row.rfind("| " + hero + " |", 0) != 0) continue;
        std::array<double, 5> values{};
        // Skips the opening bar, the name and the bar after it: `| giraffe |` is 7 + 4 = 11
        // characters.
        std::istringstream cells(row.substr(hero.size() + 4));
        char bar = 0;
        // Reads a number and then the bar that closes its cell, five times over.
        for (double& v : values) cells >> v >> bar;
        return values;
    }
    return std::nullopt;
}

// The giraffe's distances are deliberately out of order (300, 100, 400, 200), so quartiles taken
// without sorting come out wrong. Each line is dereferenced straight after parsing and so has to
// be a valid one.
balance::BalanceResults fixture() {
    balance::BalanceResults results;
    results.perHero = 4;
    balance::JumpSet plain{"none", "no powerups", {}, {}};
    // Four giraffe jumps and a single rhino jump; no pug or croco.
    for (const std::string& line : {jumpLine(0, 1, 300, 10, 1, 0, 12.5), jumpLine(0, 2, 100, 40, 0, 0, 8.25),
                                    jumpLine(0, 3, 400, 20, 2, 3, 20), jumpLine(0, 4, 200, 30, 0, 1, 10),
                                    jumpLine(1, 1, 333, 7, 0, 0, 15)})
        plain.jumps.push_back(*JumpLine::parse(line));
    // These six levels reappear in the report as the `--powerups` argument that the table test
    // looks for.
    balance::JumpSet full{"max", "every powerup at its highest level", {1, 2, 1, 1, 2, 2}, {}};
    full.jumps.push_back(*JumpLine::parse(jumpLine(0, 1, 900, 99, 0, 0, 30)));
    results.sets = {plain, full};
    return results;
}

TEST(ReportWriter, TablesAgreeWithTheJumpLines) {
    const std::string md = balance::ReportWriter::markdown(fixture());
    struct Row {
        const char* section;
        const char* measure;
        const char* hero;
        std::array<double, 5> expected; ///< min, lower quartile, median, upper quartile, max
    };
    // Quartiles are interpolated between sorted values. For 100, 200, 300, 400 the lower one sits
    // at 0.25 x 3 = 0.75, giving 100 + 0.75 x 100 = 175. Flips add front and back to 0, 1, 1, 5,
    // so the upper one at 2.25 is 1 + 0.25 x 4 = 2. Air times are rounded to two decimals: 9.5625
    // appears as 9.56.
    const Row rows[] = {
        {"No powerups", "Distance (m)", "giraffe", {100, 175, 250, 325, 400}},
        {"No powerups", "Coins", "giraffe", {10, 17.5, 25, 32.5, 40}},
        {"No powerups", "Flips (front and back)", "giraffe", {0, 0.75, 1, 2, 5}},
        {"No powerups", "Longest time in the air (s)", "giraffe", {8.25, 9.56, 11.25, 14.38, 20}},
        {"No powerups", "Jump length (game seconds)", "giraffe", {50.5, 50.5, 50.5, 50.5, 50.5}},
        {"No powerups", "Distance (m)", "rhino", {333, 333, 333, 333, 333}},
        {"Every powerup at its highest level", "Distance (m)", "giraffe", {900, 900, 900, 900, 900}},
        {"Every powerup at its highest level", "Coins", "giraffe", {99, 99, 99, 99, 99}},
    };
    for (const Row& r : rows) {
        const auto found = tableRow(md, r.section, r.measure, r.hero);
        ASSERT_TRUE(found) << r.section << " / " << r.measure << " / " << r.hero << " in\n" << md;
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ((*found)[i], r.expected[i])
                << r.section << " / " << r.measure << " / " << r.hero;
    }
    EXPECT_FALSE(tableRow(md, "No powerups", "Distance (m)", "pug")) << "a hero without jumps has no row";
    // The rhino jumped in the first set only, so a row here would mean that jumps had leaked from
    // one set into the other.
    EXPECT_FALSE(tableRow(md, "Every powerup at its highest level", "Distance (m)", "rhino"));
    EXPECT_NE(md.find("`--powerups 1,2,1,1,2,2`"), std::string::npos);
    for (const char* chart : {"(distance-none.png)", "(distance-max.png)", "(jumps.jsonl)"})
        EXPECT_NE(md.find(chart), std::string::npos) << chart;
}

TEST(ReportWriter, FreshProfileRunsShowTheirRunningTotals) {
    balance::BalanceResults results = fixture();
    const int met[] = {3, 0, 2};
    const int cash[] = {120, 150, 3010};
    for (int k = 0; k < 3; ++k) {
        balance::ProfileRun r;
        r.run = k + 1;
        r.jump = results.sets[0].jumps[static_cast<std::size_t>(k)];
        r.met = met[k];
        // Adds to the previous run's total, giving 3, 3 and 5. The check on `k` keeps `back()`
        // away from a list that is still empty.
        r.metSoFar = (k ? results.freshProfile.back().metSoFar : 0) + met[k];
        r.cash = cash[k];
        // The ages are set by hand to give the summary a known maximum of 2; they are not derived
        // from `met`.
        r.slotAge = k == 1 ? std::array<int, 3>{1, 1, 1} : std::array<int, 3>{0, 2, 0};
        results.freshProfile.push_back(r);
    }
    const std::string md = balance::ReportWriter::markdown(results);
    // The cells are run, distance, coins, challenges met, met so far, slot ages and cash. Distance
    // 400 and coins 20 come from the fixture's third jump.
    EXPECT_NE(md.find("| 3 | 400 | 20 | 2 | 5 | 0, 2, 0 | 3010 |"), std::string::npos) << md;
    EXPECT_NE(md.find("Challenges met: 5 in 3 runs"), std::string::npos) << md;
    // Only the second run met nothing, so the longest dry stretch is 1.
    EXPECT_NE(md.find("Most runs in a row without a challenge met: 1."), std::string::npos) << md;
    EXPECT_NE(md.find("Most runs a slot kept the same challenge: 2."), std::string::npos) << md;
    // Cash goes 120, 150, 3010, so the third run is the first that can pay for the next animal.
    EXPECT_NE(md.find("(the next animal): after run 3."), std::string::npos) << md;
    for (const char* chart : {"(challenges.png)", "(slots.png)", "(cash.png)", "(fresh-profile.jsonl)"})
        EXPECT_NE(md.find(chart), std::string::npos) << chart;
}

TEST(JumpLine, ReadsASummaryLineAndRefusesAnythingElse) {
    const auto jump = JumpLine::parse(jumpLine(2, 17, 321, 45, 1, 2, 19.75));
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->hero, 2);
    EXPECT_EQ(jump->seed, 17u);
    EXPECT_EQ(jump->distance, 321);
    EXPECT_EQ(jump->backflips, 2);
    // 19.75 has an exact binary form, so nothing is lost in narrowing it to float.
    EXPECT_FLOAT_EQ(jump->longestair, 19.75f);
    EXPECT_EQ(jump->end, "rest");
    // Besides text that is not JSON, this covers valid JSON of the wrong shape, a line cut off
    // after 40 characters and a complete line whose distance is a string.
    const std::string refused[] = {
        "",
        "not json",
        "[]",
        "{}",
        R"({"match":"trial","jumps":[[1,2,3],[4,5,6]]})",
        jumpLine(0, 1, 100, 1, 0, 0, 1).substr(0, 40),
        R"({"hero":0,"seed":1,"frames":1,"seconds":1,"distance":"far","coins":0,"boosts":0,"rims":0,"hits":0,)"
        R"("frontflips":0,"backflips":0,"altitude":0,"longestair":0,"end":"rest"})",
    };
    for (const std::string& line : refused) EXPECT_FALSE(JumpLine::parse(line)) << line;
    std::string text;
    // Lines ahead of the summary are skipped, and `text` receives the matching line alone, without
    // its newline.
    const auto first =
        JumpLine::firstIn("rampflight: progress\n" + jumpLine(1, 5, 250, 3, 0, 0, 9) + "\n", &text);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->seed, 5u);
    EXPECT_EQ(text, jumpLine(1, 5, 250, 3, 0, 0, 9));
}

TEST(FreshProfile, EverySlotWhoseChallengeChangedWasMet) {
    auto profile = [](int ch1, int ch2, int ch3, int cash) {
        return "{\"ch1\":" + std::to_string(ch1) + ",\"ch2\":" + std::to_string(ch2) +
               ",\"ch3\":" + std::to_string(ch3) + ",\"unlocked0\":0,\"cash\":" + std::to_string(cash) + "}";
    };
    struct Case {
        std::string before;
        std::string after;
        int met;
    };
    // A slot counts when its number differs before and after, whatever the new number is: in the
    // third case slot 2 goes from 1 to 0 and still counts. Cash changes in each case and must not
    // add to the result.
    const Case cases[] = {
        {profile(0, 1, 2, 0), profile(0, 1, 2, 30), 0},
        {profile(0, 1, 2, 0), profile(7, 1, 2, 55), 1},
        {profile(0, 1, 2, 0), profile(7, 0, 2, 100), 2},
        {profile(0, 1, 2, 0), profile(3, 4, 5, 200), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(balance::FreshProfile::challengesMet(c.before, c.after), c.met) << c.after;
    EXPECT_EQ(balance::FreshProfile::cash(profile(1, 2, 3, 4321)), 4321);
    // A damaged profile has to throw; a count of 0 would pass for a run that met nothing.
    EXPECT_THROW(balance::FreshProfile::challengesMet("rampflight: damaged", profile(0, 1, 2, 0)),
                 std::exception);
}

} // namespace
