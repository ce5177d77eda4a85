#pragma once

#include "balance/BalanceResults.hpp"

#include <filesystem>
#include <string>

namespace balance {

/// The report's charts: a distance histogram of every hero per powerup set (four panels on one picture with
/// the same bins and scale), and the fresh profile's challenges met, the runs since each
/// challenge slot last changed and the coin balance, run by run.
class ReportCharts {
public:
    static constexpr const char* kChallengesFile = "challenges.png";
    static constexpr const char* kCashFile = "cash.png";
    static constexpr const char* kSlotsFile = "slots.png";
    static std::string distanceFile(const JumpSet& set);

    /// Paints every chart into `folder`; throws std::runtime_error when one cannot be written.
    static void paint(const BalanceResults& results, const std::filesystem::path& folder);
};

} // namespace balance
