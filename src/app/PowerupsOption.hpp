#pragma once

#include <array>
#include <string>

namespace app {

/// The six powerup counts of `--powerups`, in slot order (magnet, energy saving, bounce, double coins,
/// stronger thrust, energy per rim).
using PowerupCounts = std::array<int, 6>;

/// Reads "a,b,c,d,e,f": exactly six whole numbers from 0 to 9, separated by commas. Throws
/// std::invalid_argument saying what is wrong.
PowerupCounts parsePowerups(const std::string& text);

} // namespace app
