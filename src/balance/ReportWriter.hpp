#pragma once

#include "balance/BalanceResults.hpp"

#include <string>
#include <vector>

namespace balance {

/// One measure of a jump as the report's tables show it.
struct Measure {
    std::string heading; ///< with its unit, "Distance (m)"
    double (*of)(const game::JumpSummary&);
};

/// Writes the balancing report in Markdown: per powerup set a table per measure with each hero's minimum,
/// quartiles and maximum, the distance charts, then the fresh profile's first runs.
class ReportWriter {
public:
    /// The measures in table order: distance, airtime (longest time in the air, and the jump's length in
    /// game seconds), coins, boosts, rims, flips (front and back), hits and peak height.
    static const std::vector<Measure>& measures();

    /// The report; it links the charts by the names `ReportCharts` gives them.
    static std::string markdown(const BalanceResults& results);
};

} // namespace balance
