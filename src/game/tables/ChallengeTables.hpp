#pragma once

#include <array>

namespace game::challengetables {

// Targets and coin rewards of the nine challenge kinds, level by level: entry n is level n. Each kind's
// target and reward lists have the same length, so every level has both.
//
// Pacing. A new player - and the bot, whose fresh-profile runs in the balancing report measure it - meets a
// challenge in nearly every run, no slot stays stuck for long, and the first animal (3,000 coins) comes after
// about twenty runs. So every level's target sits inside an ordinary jump of the free hero (the bot's
// giraffe: about 85 m, 33 coins, two boosts, a rim, a couple of flips), the first level in nine jumps of ten.
// The first half of the levels climbs a little, never out of reach, so that even a run of short jumps meets
// something; the later distance, coin, air-time and backflip levels climb steeper (to 100 m, 35 coins, 9 s
// in the air and two backflips), so a skilled player still has something to reach for, while the other
// slots' kinds keep a new player's runs paying. Boosts, rims and front flips stay at one (a second front flip
// at the last levels), since even one is not in every jump. The last level repeats for ever, paying its
// reward each time.
//
// Rewards grow with the level, from about a jump's own coins to twice that, so a met challenge is always
// worth having and the coin balance climbs about twice as fast as from the runs alone.

inline constexpr std::array<int, 12> kJumpX{35, 38, 40, 42, 45, 50, 55, 60, 70, 80, 90, 100};
inline constexpr std::array<int, 12> kJumpCX{35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

inline constexpr std::array<int, 12> kCoinsX{8, 10, 11, 12, 14, 16, 18, 20, 23, 26, 30, 35};
inline constexpr std::array<int, 12> kCoinsCX{35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

inline constexpr std::array<int, 12> kBoostsX{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array<int, 12> kBoostsCX{45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

inline constexpr std::array<int, 12> kRingsX{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array<int, 12> kRingsCX{45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

// Height as the run record keeps it (a hero waiting on the deck reads about 19).
inline constexpr std::array<int, 12> kAltitudeX{20, 20, 20, 21, 21, 21, 22, 22, 22, 23, 23, 23};
inline constexpr std::array<int, 12> kAltitudeCX{35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

inline constexpr std::array<int, 10> kBackflipsX{1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
inline constexpr std::array<int, 10> kBackflipsCX{35, 40, 45, 55, 60, 65, 70, 80, 85, 90};

inline constexpr std::array<int, 10> kFrontflipsX{1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
inline constexpr std::array<int, 10> kFrontflipsCX{35, 40, 45, 55, 60, 65, 70, 80, 85, 90};

// Seconds in the air without touching the ground.
inline constexpr std::array<int, 12> kAirX{5, 5, 5, 5, 6, 6, 6, 7, 7, 8, 8, 9};
inline constexpr std::array<int, 12> kAirCX{35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

// Touching the ground is easy to do and pays least.
inline constexpr std::array<int, 12> kHitsX{8, 9, 10, 10, 11, 11, 12, 12, 12, 13, 13, 13};
inline constexpr std::array<int, 12> kHitsCX{25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};

} // namespace game::challengetables
