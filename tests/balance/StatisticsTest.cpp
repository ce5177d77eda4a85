// The report's statistics: quantiles by linear interpolation between order statistics, and the round numbers
// the charts' axes are cut at.
#include "balance/ChartPainter.hpp"
#include "balance/Quantiles.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using balance::ChartPainter;
using balance::Quantiles;

struct QuantileCase {
    std::vector<double> values;
    double p;
    double expected; ///< as R's quantile(type = 7) and NumPy's default give it
};

// The rank is p x (n - 1), counted from 0: for 1, 2, 3, 4 and p 0.25 it is 0.75, three quarters of
// the way from 1 to 2, so 1.75. An empty sample gives 0.
TEST(Quantiles, InterpolateBetweenTheSortedValues) {
    const QuantileCase cases[] = {
        {{1, 2, 3, 4}, 0.25, 1.75},
        {{1, 2, 3, 4}, 0.5, 2.5},
        {{1, 2, 3, 4}, 0.75, 3.25},
        {{4, 1, 3, 2}, 0.75, 3.25}, // the order given does not matter
        {{10, 20, 30, 40, 50}, 0.25, 20},
        {{10, 20, 30, 40, 50}, 0.5, 30},
        {{5, 5, 5, 9}, 0.5, 5},
        {{1, 3}, 0.5, 2},
        {{7}, 0.25, 7},
        {{0, 10}, 0.1, 1},
        {{3, 1, 2}, 0.0, 1},
        {{3, 1, 2}, 1.0, 3},
        {{3, 1, 2}, -1.0, 1}, // p outside 0..1 reads the nearest end
        {{3, 1, 2}, 2.0, 3},
        {{}, 0.5, 0},
    };
    for (const QuantileCase& c : cases) {
        EXPECT_DOUBLE_EQ(Quantiles(c.values).at(c.p), c.expected)
            << "p " << c.p << " of " << ::testing::PrintToString(c.values);
    }
}

// Sorted, the sample is 50, 145, 150, 162, 184, 193, 231. The quartiles fall at ranks 1.5 and 4.5,
// halfway between 145 and 150 and between 184 and 193.
TEST(Quantiles, FiveNumbersOfASample) {
    const balance::FiveNumbers f = Quantiles({162, 50, 231, 184, 150, 193, 145}).fiveNumbers();
    EXPECT_DOUBLE_EQ(f.min, 50);
    EXPECT_DOUBLE_EQ(f.lowerQuartile, 147.5);
    EXPECT_DOUBLE_EQ(f.median, 162);
    EXPECT_DOUBLE_EQ(f.upperQuartile, 188.5);
    EXPECT_DOUBLE_EQ(f.max, 231);
}

TEST(ChartPainter, AxesAreCutAtRoundSteps) {
    struct StepCase {
        double span;
        int wanted;
        double step;
    };
    // The step is the span over the wanted count, rounded up to 1, 2 or 5 times a power of ten:
    // 1000 / 24 is about 41.7 and gives 50, 6870 / 5 is 1374 and gives 2000. An empty span falls
    // back to 1.
    const StepCase steps[] = {{1000, 24, 50}, {7, 5, 2}, {0.9, 5, 0.2},   {50, 8, 10},
                              {3, 5, 1},      {3, 3, 1}, {6870, 5, 2000}, {0, 5, 1}};
    for (const StepCase& c : steps)
        EXPECT_DOUBLE_EQ(ChartPainter::niceStep(c.span, c.wanted), c.step) << c.span << " in " << c.wanted;
    EXPECT_EQ(ChartPainter::ticks(0, 10, 2), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    // 0.2 has no exact binary form, so a strict comparison with the end of the axis could lose the
    // tick at 1.
    EXPECT_EQ(ChartPainter::ticks(0, 1, 0.2).size(), 6u) << "the last tick survives rounding";
    // A step of 0 would never reach the end, so it has to give no ticks.
    EXPECT_TRUE(ChartPainter::ticks(0, 1, 0).empty());
}

// Trailing zeros go after rounding, so 19.999 becomes "20", and a tiny negative value must not
// show as "-0".
TEST(ChartPainter, NumbersShowAtMostTwoDecimals) {
    const std::pair<double, const char*> cases[] = {{3, "3"},          {2.5, "2.5"},  {179.25, "179.25"},
                                                    {1.0 / 3, "0.33"}, {-0.001, "0"}, {1200, "1200"},
                                                    {19.999, "20"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ChartPainter::number(value), text) << value;
}

} // namespace
