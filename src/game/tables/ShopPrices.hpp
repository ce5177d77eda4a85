#pragma once

#include "game/tables/PowerupLevels.hpp"

#include <array>

namespace game {

/// What the shop sells. A bot run brings 10 to 40 coins and the early challenges pay about 50 to 300 each, so
/// a player who meets about one challenge every run or two earns some 100 to 200 coins a run: an animal takes
/// 15 to 30 runs. A powerup costs about one run's coins, so buying one for the next run is an easy choice and
/// a full set (about 450 coins) is a real one.
inline constexpr int kAnimalPrice = 3000;

/// Price of one count of each powerup slot: coin magnet, energy saving, bounce on landing, double coins,
/// stronger thrust, energy per rim.
inline constexpr std::array<int, kPowerupCount> kPowerupCosts = {40, 50, 30, 60, 70, 50};

/// The most of each slot one run may carry: the levels the run acts on.
inline constexpr std::array<int, kPowerupCount> kPowerupLimits = kPowerupMaxLevel;

} // namespace game
