/*
 * Builds the report as one Markdown string in memory and leaves writing it to the caller. An
 * introduction comes first, then a section for each jump set with one table per measure, then the
 * fresh profile's section. The section helpers append to the same stream, so the order of the
 * calls is the order on the page. Each ends its part with a blank line, which Markdown needs to
 * keep a table apart from the heading that follows.
 */
#include "balance/ReportWriter.hpp"

#include "balance/ChartPainter.hpp"
#include "balance/Quantiles.hpp"
#include "balance/ReportCharts.hpp"
#include "game/tables/HeroTraits.hpp"
#include "game/tables/ShopPrices.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <sstream>

namespace balance {

namespace {

// Writes one table, with a row per hero in the order of the hero numbers. The measure supplies
// both the heading and the function that reads the value from a jump, so nothing here depends on
// which measure it is.
void heroTable(std::ostringstream& md, const JumpSet& set, const Measure& m) {
    md << "### " << m.heading << "\n\n| hero | min | lower quartile | median | upper quartile | max |\n"
       << "|---|---:|---:|---:|---:|---:|\n";
    for (int hero = 0; hero < game::kHeroCount; ++hero) {
        std::vector<double> values;
        for (const game::JumpSummary& j : set.jumps)
            if (j.hero == hero) values.push_back(m.of(j));
        // A hero without jumps gets no row, since zeros would read like measured results.
        if (values.empty()) continue;
        // The values can be moved away because the next hero starts with a new vector.
        const FiveNumbers f = Quantiles(std::move(values)).fiveNumbers();
        md << "| " << game::heroTraits(hero).name;
        for (double v : {f.min, f.lowerQuartile, f.median, f.upperQuartile, f.max})
            md << " | " << ChartPainter::number(v);
        md << " |\n";
    }
    md << '\n';
}

void jumpSet(std::ostringstream& md, const JumpSet& set, long perHero) {
    const auto atRest = std::count_if(set.jumps.begin(), set.jumps.end(),
                                      [](const game::JumpSummary& j) { return j.end == "rest"; });
    // Only this copy gets a capital; the chart's alt text below uses the title as it stands. The
    // cast to unsigned char is needed because toupper is undefined for negative values, which a
    // plain char can hold.
    std::string heading = set.title;
    if (!heading.empty())
        heading[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(heading[0])));
    // The sentence has two forms. If all 400 jumps came to rest it says "every jump"; if 398 did,
    // it says "398 of 400 jumps" and adds that the others ended at the frame limit. An end other
    // than "rest" counts towards those others.
    md << "## " << heading << " (`--powerups " << powerupsArgument(set.powerups) << "`)\n\n"
       << perHero << " jumps per hero, seeds 1 to " << perHero << "; "
       << (atRest == static_cast<long>(set.jumps.size())
               ? "every jump"
               : std::to_string(atRest) + " of " + std::to_string(set.jumps.size()) + " jumps")
       << " ended with the hero at rest"
       << (atRest == static_cast<long>(set.jumps.size()) ? "" : ", the others at the frame limit") << ".\n\n"
       << "![Distance histograms, " << set.title << "](" << ReportCharts::distanceFile(set) << ")\n\n";
    for (const Measure& m : ReportWriter::measures()) heroTable(md, set, m);
}

/// "run 12", or that no run got there.
std::string firstRunWith(const std::vector<ProfileRun>& runs, int cash) {
    // Takes the first run that reaches the amount, so the runs must be in the order played. With
    // balances of 300, 900 and 1200, an amount of 1000 gives "after run 3" and 2000 gives "not
    // within 3 runs".
    const auto it =
        std::find_if(runs.begin(), runs.end(), [cash](const ProfileRun& r) { return r.cash >= cash; });
    return it == runs.end() ? "not within " + std::to_string(runs.size()) + " runs"
                            : "after run " + std::to_string(it->run);
}

/// The most runs in a row that met no challenge at all.
int longestDry(const std::vector<ProfileRun>& runs) {
    int longest = 0;
    int dry = 0;
    for (const ProfileRun& r : runs) {
        // The longest streak is updated in every pass, so one that lasts until the final run
        // counts too. Runs that met 0, 0, 1 and 0 challenges give 2.
        dry = r.met == 0 ? dry + 1 : 0;
        longest = std::max(longest, dry);
    }
    return longest;
}

// An age grows by one per run and falls to 0 when its slot changes, so the largest age seen is the
// longest stretch in any slot, including one that was still going on at the end.
int oldestSlot(const std::vector<ProfileRun>& runs) {
    int oldest = 0;
    for (const ProfileRun& r : runs)
        for (int age : r.slotAge) oldest = std::max(oldest, age);
    return oldest;
}

void freshProfile(std::ostringstream& md, const std::vector<ProfileRun>& runs) {
    // The last run and the average per run below both need at least one run, so without runs the
    // whole section is left out, chart links included.
    if (runs.empty()) return;
    const int fullSet = fullPowerupSetPrice();
    const ProfileRun& last = runs.back();
    // The last run already holds the total of challenges met, so nothing is summed here. Both
    // numbers are made double before the division, since 7 challenges in 20 runs would otherwise
    // average 0 instead of 0.35.
    md << "## A fresh profile's first " << runs.size() << " runs\n\n"
       << "The bot plays single-player runs through the menus (`--headless --autoplay --jumps 1 --seed k`, k "
          "= 1 "
          "to "
       << runs.size()
       << ", in one data folder) with the hero a new profile has, the giraffe, and buys nothing; the profile "
          "is "
          "read after each run (`--print-profile`). A challenge counts as met when its slot got a new "
          "challenge.\n\n"
       << "- Challenges met: " << last.metSoFar << " in " << runs.size() << " runs ("
       << ChartPainter::number(static_cast<double>(last.metSoFar) / static_cast<double>(runs.size()))
       << " a run); "
       << std::count_if(runs.begin(), runs.end(), [](const ProfileRun& r) { return r.met > 0; })
       << " runs met at least one.\n"
       << "- Most runs in a row without a challenge met: " << longestDry(runs) << ".\n"
       << "- Most runs a slot kept the same challenge: " << oldestSlot(runs) << ".\n"
       << "- Coin balance after the last run: " << last.cash << ".\n"
       << "- A balance of " << fullSet
       << " (every powerup at its highest level for one run): " << firstRunWith(runs, fullSet) << ".\n"
       << "- A balance of " << game::kAnimalPrice
       << " (the next animal): " << firstRunWith(runs, game::kAnimalPrice) << ".\n\n"
       << "![Challenges met](" << ReportCharts::kChallengesFile << ")\n\n"
       << "![Runs since each slot changed](" << ReportCharts::kSlotsFile << ")\n\n"
       << "![Coin balance](" << ReportCharts::kCashFile << ")\n\n"
       << "| run | distance | coins | challenges met | met so far | runs unchanged (slots 1, 2, 3) | coin "
          "balance |\n"
       << "|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const ProfileRun& r : runs)
        md << "| " << r.run << " | " << r.jump.distance << " | " << r.jump.coins << " | " << r.met << " | "
           << r.metSoFar << " | " << r.slotAge[0] << ", " << r.slotAge[1] << ", " << r.slotAge[2] << " | "
           << r.cash << " |\n";
    md << '\n';
}

} // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// until the program ends. An entry added here gives every jump set another table, at the same
// place in the order. The lambdas must not capture anything, because Measure holds a plain
// function pointer.
const std::vector<Measure>& ReportWriter::measures() {
    using J = game::JumpSummary;
    static const std::vector<Measure> all = {
        {"Distance (m)", [](const J& j) { return double(j.distance); }},
        {"Longest time in the air (s)", [](const J& j) { return double(j.longestair); }},
        {"Jump length (game seconds)", [](const J& j) { return j.seconds; }},
        {"Coins", [](const J& j) { return double(j.coins); }},
        {"Boosts", [](const J& j) { return double(j.boosts); }},
        {"Rims", [](const J& j) { return double(j.rims); }},
        {"Flips (front and back)", [](const J& j) { return double(j.frontflips + j.backflips); }},
        {"Hits", [](const J& j) { return double(j.hits); }},
        {"Peak height (m)", [](const J& j) { return double(j.altitude); }},
    };
    return all;
}

// The links are bare file names, so they work only while the report lies in the same folder as the
// charts and the two .jsonl files. The introduction describes the two powerup sets in fixed words
// and does not look at results.sets, so a change to the sets needs a change to this text as well.
std::string ReportWriter::markdown(const BalanceResults& results) {
    std::ostringstream md;
    md << "# Balancing report\n\n"
       << "`rampflight --balance " << results.perHero
       << "`: the bot's jumps of every hero from the launch (`--headless --run --autoplay --hero H --seed "
          "S`, "
          "a fresh data folder each), once with no powerups and once with every powerup at its highest "
          "level, "
          "and a fresh profile's first runs through the menus. Quartiles and medians are read by linear "
          "interpolation between the sorted values (the default of spreadsheets, R and NumPy). Every jump's "
          "summary line is in [jumps.jsonl](jumps.jsonl), with the set it belongs to; every fresh-profile "
          "run "
          "in [fresh-profile.jsonl](fresh-profile.jsonl).\n\n";
    for (const JumpSet& set : results.sets) jumpSet(md, set, results.perHero);
    freshProfile(md, results.freshProfile);
    return md.str();
}

} // namespace balance
