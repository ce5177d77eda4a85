#pragma once

#include <array>

namespace game::challengetables {

// Targets and coin rewards of the nine challenge kinds, level by level: entry n is level n. Each kind's
// target and reward lists have the same length, so every level has both.
//
// Pacing. A fresh profile holds jump, coins and boosts. Their first targets (100 m, 10 coins, 2 boosts) sit
// well inside an ordinary first jump (about 240 m, 10 to 40 coins, a few boosts), so a new player - and the
// bot - is paid within the first runs and sees a challenge move up a level. The first levels of the other
// kinds are just as easy, so each new kind drawn is met soon after.
//
// The next levels climb in small steps (about a quarter to a half more each), so a steady player meets one
// every few runs and the coins stay a steady extra beside what the runs collect. Past the middle the steps
// widen: the last levels (2 km, 200 coins, 25 rims, 2.5 km high, 10 flips, 90 s in the air) are out of reach
// of a plain jump and ask for a well-flown run with the stronger-thrust, energy and rim powerups. The last
// level repeats for ever, paying its reward each time.
//
// Rewards grow with the targets, so a hard challenge pays clearly more than an easy one; an early one adds
// about as much as a jump's own coins.

inline constexpr std::array<int, 12> kJumpX{100, 150, 200, 250, 300, 380, 460, 560, 700, 900, 1300, 2000};
inline constexpr std::array<int, 12> kJumpCX{25, 35, 50, 60, 75, 90, 110, 130, 160, 200, 260, 350};

inline constexpr std::array<int, 12> kCoinsX{10, 15, 20, 25, 30, 40, 50, 65, 80, 100, 140, 200};
inline constexpr std::array<int, 12> kCoinsCX{20, 30, 40, 50, 60, 75, 90, 110, 140, 180, 240, 320};

inline constexpr std::array<int, 12> kBoostsX{2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 17, 20};
inline constexpr std::array<int, 12> kBoostsCX{20, 30, 40, 50, 60, 75, 90, 110, 140, 180, 240, 320};

inline constexpr std::array<int, 12> kRingsX{1, 2, 3, 4, 5, 6, 7, 9, 11, 14, 18, 25};
inline constexpr std::array<int, 12> kRingsCX{20, 30, 40, 50, 60, 75, 90, 110, 140, 180, 240, 320};

// Metres of height.
inline constexpr std::array<int, 12> kAltitudeX{50, 100, 150, 200, 300, 400, 500, 650, 850, 1100, 1600, 2500};
inline constexpr std::array<int, 12> kAltitudeCX{20, 30, 40, 50, 60, 75, 90, 110, 140, 180, 240, 320};

// Flips come slowly: one more is a real step, so the lists are shorter and pay more per level.
inline constexpr std::array<int, 10> kBackflipsX{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr std::array<int, 10> kBackflipsCX{25, 40, 60, 80, 100, 130, 160, 200, 250, 320};

inline constexpr std::array<int, 10> kFrontflipsX{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr std::array<int, 10> kFrontflipsCX{25, 40, 60, 80, 100, 130, 160, 200, 250, 320};

// Seconds in the air without touching the ground.
inline constexpr std::array<int, 12> kAirX{5, 8, 10, 13, 16, 20, 25, 30, 40, 50, 65, 90};
inline constexpr std::array<int, 12> kAirCX{20, 30, 40, 50, 60, 75, 90, 110, 140, 180, 240, 320};

// Touching the ground is easy to do and pays least.
inline constexpr std::array<int, 12> kHitsX{2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 17, 20};
inline constexpr std::array<int, 12> kHitsCX{15, 20, 30, 40, 50, 60, 70, 85, 100, 120, 150, 200};

} // namespace game::challengetables
