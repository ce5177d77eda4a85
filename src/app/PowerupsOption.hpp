#pragma once

#include "game/tables/PowerupLevels.hpp"

#include <array>
#include <string>

namespace app {

/// The six powerup levels of `--powerups`, in slot order (magnet, energy saving, bounce, double coins,
/// stronger thrust, energy per rim).
using PowerupCounts = std::array<int, game::kPowerupCount>;

/// Reads "a,b,c,d,e,f": exactly six whole numbers separated by commas, each within the levels its slot knows
/// (`game::kPowerupMaxLevel`). Throws std::invalid_argument saying what is wrong.
PowerupCounts parsePowerups(const std::string& text);

/// The `--help` line of `--powerups`, naming every slot with its levels.
std::string powerupsHelp();

} // namespace app
