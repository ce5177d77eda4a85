#pragma once

#include "game/tables/PowerupLevels.hpp"

#include <array>

namespace game {

/// What each level of the three graded powerups does, indexed by the run's count (its level, 0..2).
/// `ScoreManager::restart` copies them into the run record's tables (`pipiras`, `sumustinis`, `refill`),
/// which the hero controller reads while it thrusts and when it flies through a rim.
struct PowerupEffects {
    /// Stronger thrust (slot 4): the thrust force is multiplied by this.
    static constexpr std::array<float, 3> kThrust = {1.0f, 1.2f, 1.3f};
    /// Energy saving (slot 1): energy taken from the bar per physics step of thrust (the bar holds 100).
    static constexpr std::array<float, 3> kEnergyPerStep = {0.1f, 0.085f, 0.07f};
    /// Energy per rim (slot 5): energy put back in the bar by each rim flown through.
    static constexpr std::array<float, 3> kRimRefill = {7.0f, 11.0f, 20.0f};
};

static_assert(PowerupEffects::kThrust.size() == kPowerupMaxLevel[4] + 1);
static_assert(PowerupEffects::kEnergyPerStep.size() == kPowerupMaxLevel[1] + 1);
static_assert(PowerupEffects::kRimRefill.size() == kPowerupMaxLevel[5] + 1);

} // namespace game
