#pragma once

#include "balance/BalanceResults.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace balance {

/// A new player's first runs: the bot plays single-player runs through the menus, one after the other in
/// one data folder, and the saved profile is read after each to follow the challenges and the coin balance.
class FreshProfile {
public:
    /// Plays `runs` runs (seeds 1, 2, ...) in `dataDir`, which starts empty, calling `afterRun` after each.
    /// Throws std::runtime_error when a child fails.
    static std::vector<ProfileRun> play(int runs, const std::filesystem::path& dataDir,
                                        const std::function<void()>& afterRun);

    /// How many challenges a run met, from the profile's JSON before and after it: a met challenge's slot
    /// gets a kind unlike all three, so each slot whose kind changed was met.
    static int challengesMet(const std::string& before, const std::string& after);
    /// Which of the three slots were met, from the profile's JSON before and after a run.
    static std::array<bool, 3> slotsMet(const std::string& before, const std::string& after);
    /// The coin balance in a profile's JSON.
    static int cash(const std::string& profile);
};

} // namespace balance
