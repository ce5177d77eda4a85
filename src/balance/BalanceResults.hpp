#pragma once

#include "game/run/JumpSummary.hpp"
#include "game/tables/PowerupLevels.hpp"

#include <array>
#include <string>
#include <vector>

namespace balance {

/// The bot's jumps of every hero with one powerup set.
struct JumpSet {
    std::string key;   ///< short name for files: "none", "max"
    std::string title; ///< heading in the report
    game::Powerups powerups{};
    /// Hero by hero, seeds 1..N within each hero.
    std::vector<game::JumpSummary> jumps;
};

/// One run through the menus from a fresh profile, and the profile after it.
struct ProfileRun {
    int run = 0; ///< 1, 2, ...
    game::JumpSummary jump;
    int met = 0;      ///< challenges met in this run, 0 to 3
    int metSoFar = 0; ///< met in this and every earlier run
    int cash = 0;     ///< coin balance after the run
    /// Runs since each challenge slot last got a new challenge, after this run: 0 for a slot met in it.
    std::array<int, 3> slotAge{};
};

struct BalanceResults {
    long perHero = 0; ///< jumps of each hero in each set
    std::vector<JumpSet> sets;
    std::vector<ProfileRun> freshProfile;
};

/// The powerups as `--powerups` writes them.
std::string powerupsArgument(const game::Powerups& levels);

/// What one run with every powerup at its highest level costs in the shop.
int fullPowerupSetPrice();

} // namespace balance
