/*
 * Draws the report's pictures, each on a painter of its own that is saved as a PNG at the end. A
 * chart function first works out its axis limits from the data, then asks the painter for axes and
 * draws bars, lines and marks on the plot it gets back. The limits have lower bounds, so a picture
 * can still be laid out when there are no jumps or runs. Panels that are meant to be compared
 * share one scale.
 */
#include "balance/ReportCharts.hpp"

#include "balance/ChartPainter.hpp"
#include "balance/Quantiles.hpp"
#include "game/tables/HeroTraits.hpp"
#include "game/tables/ShopPrices.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace balance {

namespace {

constexpr int kWidth = 1200;
// The strip at the top that holds the figure's title. Each chart takes it off the height before
// dividing the rest into panels, and starts its first panel below it.
constexpr float kFigureTitleRoom = 48.0f;
constexpr int kFigureTitleSize = 22;
constexpr int kWantedBins = 30;

const engine::Color kMarkInk = engine::Color::rgb(200, 60, 60);
const engine::Color kLineInk = engine::Color::rgb(52, 112, 196);

/// A hero's own colour, a little darker so that it stands out on white.
engine::Color heroColour(int hero) {
    const engine::Color c = game::heroTraits(hero).body.color;
    return engine::lerp(c, engine::Color::black(), 0.15f);
}

// The painter reports failure by its return value and a message; here that becomes an exception,
// so painting stops at the first picture that fails and those already written stay in the folder.
void save(const ChartPainter& chart, const std::filesystem::path& file) {
    std::string error;
    if (!chart.savePng(file.string(), error))
        throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

void figureTitle(ChartPainter& chart, const std::string& title) {
    chart.text(title, kWidth / 2.0f, 12.0f, kFigureTitleSize, ChartPainter::kInk, TextAlign::Center, true);
}

/// Bin width and bin count shared by the four heroes' histograms of a set, so that they compare at a glance.
struct Bins {
    double width = 1.0;
    int count = 1;
    double top = 1.0; ///< the most jumps in one bin of any hero
};

// The division is cut to a whole number, so a bin holds its lower edge but not its upper one: with
// a width of 50, a distance of 149 goes to bin 2 and 150 to bin 3. The clamp keeps the index
// inside the vectors of bins.count entries that callers use it on.
std::size_t binOf(const Bins& bins, int distance) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(distance / bins.width), 0, bins.count - 1));
}

// Goes over the jumps twice: the longest jump of any hero settles the width and count of the bins,
// and only then can each hero's jumps be counted to find the tallest bar. The longest starts at 1,
// so a set without jumps still has a range to divide.
Bins setBins(const JumpSet& set) {
    int longest = 1;
    for (const game::JumpSummary& j : set.jumps) longest = std::max(longest, j.distance);
    Bins bins;
    bins.width = ChartPainter::niceStep(longest, kWantedBins);
    // The added bin takes the longest jump itself: at 1500 with a width of 50 there are 31 bins,
    // and the last one runs from 1500 to 1550.
    bins.count = static_cast<int>(std::floor(longest / bins.width)) + 1;
    for (int hero = 0; hero < game::kHeroCount; ++hero) {
        // Counting starts afresh for each hero, because top is the tallest bar of one hero, not of
        // all heroes added up.
        std::vector<int> counts(static_cast<std::size_t>(bins.count), 0);
        for (const game::JumpSummary& j : set.jumps)
            if (j.hero == hero) bins.top = std::max<double>(bins.top, ++counts[binOf(bins, j.distance)]);
    }
    return bins;
}

void distanceChart(const JumpSet& set, long perHero, const std::filesystem::path& file) {
    const Bins bins = setBins(set);
    constexpr int kHeight = 840;
    ChartPainter chart(kWidth, kHeight);
    figureTitle(chart, "Distance per hero, " + set.title + " (" + std::to_string(perHero) + " jumps each)");
    const float panelW = kWidth / 2.0f;
    const float panelH = (kHeight - kFigureTitleRoom) / 2.0f;
    for (int hero = 0; hero < game::kHeroCount; ++hero) {
        std::vector<double> distances;
        std::vector<Bar> bars(static_cast<std::size_t>(bins.count));
        // The edges are set for every bin before counting, so a bin without jumps keeps its place
        // with height 0.
        for (int b = 0; b < bins.count; ++b) bars[b] = {b * bins.width, (b + 1) * bins.width, 0.0};
        for (const game::JumpSummary& j : set.jumps) {
            if (j.hero != hero) continue;
            distances.push_back(j.distance);
            bars[binOf(bins, j.distance)].height += 1.0;
        }
        // Without jumps the median reads 0; the title still shows it, but the mark further down is
        // left out.
        const double median = Quantiles(distances).at(0.5);
        // Two panels to a row, by whole-number division: hero 2 has column 0 and row 1, which puts
        // its panel at x 0 and y 48 + 396 = 444.
        const PixelRect panel{(hero % 2) * panelW, kFigureTitleRoom + (hero / 2) * panelH, panelW, panelH};
        const Plot plot = chart.axes(
            panel,
            std::string(game::heroTraits(hero).name) + ": median " + ChartPainter::number(median) + " m",
            {"distance (m)", 0.0, bins.count * bins.width}, {"jumps", 0.0, bins.top, true});
        chart.bars(plot, bars, heroColour(hero));
        if (!distances.empty()) chart.mark(plot, median, true, "median", kMarkInk);
    }
    save(chart, file);
}

void challengesChart(const std::vector<ProfileRun>& runs, const std::filesystem::path& file) {
    constexpr int kHeight = 720;
    ChartPainter chart(kWidth, kHeight);
    figureTitle(chart, "Challenges over a fresh profile's first " + std::to_string(runs.size()) + " runs");
    const auto lastRun = static_cast<double>(std::max<std::size_t>(1, runs.size()));
    std::vector<Bar> perRun;
    // The line starts at zero before run 1, which also leaves it one point when there are no runs.
    std::vector<std::pair<double, double>> soFar = {{0.0, 0.0}};
    for (const ProfileRun& r : runs) {
        // Each bar is 0.7 wide and centred on its run number: run 3 covers 2.65 to 3.35, which
        // leaves a gap of 0.3 to the next bar.
        perRun.push_back({r.run - 0.35, r.run + 0.35, static_cast<double>(r.met)});
        soFar.emplace_back(r.run, r.metSoFar);
    }
    const float panelH = (kHeight - kFigureTitleRoom) / 2.0f;
    const Plot top = chart.axes({0.0f, kFigureTitleRoom, kWidth, panelH}, "Met in each run",
                                {"run", 0.0, lastRun, true}, {"challenges met", 0.0, 3.0, true});
    chart.bars(top, perRun, kLineInk);
    // The running total never falls, so the last run has the highest value. The lower bound of 1
    // keeps the axis from shrinking to nothing when no challenge was met.
    const double most = runs.empty() ? 1.0 : std::max(1, runs.back().metSoFar);
    const Plot total =
        chart.axes({0.0f, kFigureTitleRoom + panelH, kWidth, panelH}, "Met so far",
                   {"run", 0.0, lastRun, true}, {"challenges met, cumulative", 0.0, most, true});
    chart.polyline(total, soFar, kLineInk, 2.5f);
    save(chart, file);
}

void slotsChart(const std::vector<ProfileRun>& runs, const std::filesystem::path& file) {
    constexpr int kHeight = 720;
    constexpr int kSlots = 3;
    ChartPainter chart(kWidth, kHeight);
    figureTitle(chart, "Runs since each challenge slot last changed, over a fresh profile's first " +
                           std::to_string(runs.size()) + " runs");
    const auto lastRun = static_cast<double>(std::max<std::size_t>(1, runs.size()));
    // One limit serves all three panels, so their bars compare directly. It starts at 10 so that
    // the mark at 10 runs lies on the axis even when every slot changed sooner.
    int oldest = 10;
    for (const ProfileRun& r : runs)
        for (int age : r.slotAge) oldest = std::max(oldest, age);
    const float panelH = (kHeight - kFigureTitleRoom) / kSlots;
    for (int slot = 0; slot < kSlots; ++slot) {
        std::vector<Bar> ages;
        for (const ProfileRun& r : runs)
            ages.push_back({r.run - 0.35, r.run + 0.35, static_cast<double>(r.slotAge[slot])});
        const Plot plot = chart.axes({0.0f, kFigureTitleRoom + panelH * slot, kWidth, panelH},
                                     "Slot " + std::to_string(slot + 1), {"run", 0.0, lastRun, true},
                                     {"runs unchanged", 0.0, static_cast<double>(oldest), true});
        chart.mark(plot, 10.0, false, "10 runs", kMarkInk);
        chart.bars(plot, ages, kLineInk);
    }
    save(chart, file);
}

void cashChart(const std::vector<ProfileRun>& runs, const std::filesystem::path& file) {
    constexpr int kHeight = 480;
    ChartPainter chart(kWidth, kHeight);
    figureTitle(chart, "Coin balance over a fresh profile's first " + std::to_string(runs.size()) +
                           " runs (nothing bought)");
    const int fullSet = fullPowerupSetPrice();
    std::vector<std::pair<double, double>> cash = {{0.0, 0.0}};
    // Starts at the animal's price, so that its mark is within the axis even if the balance never
    // gets there.
    int most = game::kAnimalPrice;
    for (const ProfileRun& r : runs) {
        cash.emplace_back(r.run, r.cash);
        most = std::max(most, r.cash);
    }
    // The axis reaches 5% beyond the largest value, which keeps the line off the upper edge: a
    // highest balance of 2000 asks for an axis up to 2100.
    const Plot plot =
        chart.axes({0.0f, kFigureTitleRoom, kWidth, kHeight - kFigureTitleRoom}, "Coins after each run",
                   {"run", 0.0, static_cast<double>(std::max<std::size_t>(1, runs.size())), true},
                   {"coin balance", 0.0, most * 1.05, true});
    chart.mark(plot, game::kAnimalPrice, false, "an animal: " + std::to_string(game::kAnimalPrice), kMarkInk);
    chart.mark(plot, fullSet, false, "every powerup at its top level: " + std::to_string(fullSet), kMarkInk);
    chart.polyline(plot, cash, kLineInk, 2.5f);
    save(chart, file);
}

} // namespace

// The report links its histograms through this function too, so picture and link can't drift
// apart. Two sets with the same key would write to the same file.
std::string ReportCharts::distanceFile(const JumpSet& set) {
    return "distance-" + set.key + ".png";
}

// Writes one picture per set and three for the fresh profile. Those three are painted even when
// there are no runs, although the report then leaves out the section that links them.
void ReportCharts::paint(const BalanceResults& results, const std::filesystem::path& folder) {
    for (const JumpSet& set : results.sets) distanceChart(set, results.perHero, folder / distanceFile(set));
    challengesChart(results.freshProfile, folder / kChallengesFile);
    slotsChart(results.freshProfile, folder / kSlotsFile);
    cashChart(results.freshProfile, folder / kCashFile);
}

} // namespace balance
