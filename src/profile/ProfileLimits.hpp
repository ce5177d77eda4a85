#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

/// The four heroes a profile can own and choose: 0 giraffe, 1 rhino, 2 pug, 3 croco.
inline constexpr int kHeroCount = 4;

/// Powerup slots 0..5: coin magnet, energy saving, bounce on landing, double coins, stronger thrust, energy
/// per rim. A run's count for a slot is its level.
inline constexpr int kPowerupCount = 6;

/// The highest level each slot's effect knows. A count above it would select no thrust or energy table at all
/// (no thrust, no energy spent, a jump that never ends), so counts from outside are brought into 0..max.
inline constexpr std::array<int, kPowerupCount> kPowerupMaxLevel = {1, 2, 1, 1, 2, 2};

/// The nearest level the run acts on.
constexpr int clampPowerupLevel(int slot, int count) {
    return std::clamp(count, 0, kPowerupMaxLevel[static_cast<std::size_t>(slot)]);
}

} // namespace game
