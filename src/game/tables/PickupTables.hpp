#pragma once

#include "engine/core/Math.hpp"

#include <span>
#include <string_view>

namespace game::pickups {

// Every gameplay number of the pickups lives here, read by the pickup templates and spawners that the game
// scene builds (scenes/pickups) and by the tests that place pickups: the spawners' scene values, the coin set
// shapes and the templates' sizes. How they look (colours, drawing order) sits with their art. World units:
// 10 make a metre; the ground lies near y -3.6. The hero leaves the ramp's lip near (8, 10) and climbs at
// about a tenth to a fifth of its speed (up to 100 units a second) for a thousand units or more; the heavy
// heroes top out near 120 to 150 up, the pug far higher, and the croco hops along in arcs of 30 to 100.
// Boosts and rims sit low, where every climb passes and the low fliers' arcs run, so most jumps meet some of
// each; coins fill the sky above them.

// Template (prefab) names.
constexpr std::string_view kBoostPrefab = "BoostPickup";
constexpr std::string_view kRingPrefab = "RingRim";

/// The flight line: a coin set every 45 units, 7 units up (above the tallest hills), for hops along the
/// ground.
struct CoinLine {
    float perspective = 10.0f;
    float startY = 12.0f;
    float xStep = 45.0f;
    float atsiradimoTikimybe = 80.0f;
};
constexpr CoinLine kCoinLine{};

/// The sky: every 30 to 70 units a column of seven sets from 10 to 130 units up, for a hero that climbs (the
/// bot's giraffe climbs over most of the flight line, and sparser columns left a run at about 45 coins); the
/// set at 30 sits between the rims and the boosts.
struct CoinColumns {
    float perspective = 80.0f;
    int kiekEiluciuIVirsu = 7;
    float startY = 10.0f;
    float yStep = 20.0f;
    float nextAfterMin = 30.0f;
    float nextAfterMax = 70.0f;
};
constexpr CoinColumns kCoinColumns{};

/// One slot every `nextX`, filled by the chance. Boosts: 60 percent of the slots every 15 units at 38 up,
/// across every climb (lower down, their kick spun a low-flying hero into the ground). Rims: 45 percent of
/// the slots every 70 units at 18 up (their opening reaches 4 above and below), on the low line a free hero
/// flies when it levels itself and across both flanks of the croco's arcs; each refills energy, so any denser and a low, hopping line with
/// the rim powerups never comes down (the croco's bot jumps with every powerup ran into the ten-minute
/// limit).
struct Slots {
    float perspective;
    float startY;
    float nextX;
    float atsiradimoTikimybe;
};
constexpr Slots kBoostSlots{40.0f, 38.0f, 15.0f, 60.0f};
constexpr Slots kRingSlots{60.0f, 18.0f, 70.0f, 45.0f};

// Coins.
constexpr float kCoinRadius = 0.45f;
/// The coin's own trigger.
constexpr float kCoinTrigger = 0.5f;
/// The magnet's reach around a coin ("magnetCol").
constexpr float kMagnetRadius = 3.5f;
constexpr float kCoinGap = 1.25f;

/// A coin set: its name and its coins' offsets from the set's position (in coin gaps).
struct CoinSet {
    std::string_view name;
    std::span<const engine::Vec2> coins;
};

constexpr engine::Vec2 kLineCoins[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
constexpr engine::Vec2 kArcCoins[] = {{0, 0}, {1, 1.2f}, {2, 2.0f}, {3, 2.3f}, {4, 2.0f}, {5, 1.2f}, {6, 0}};
constexpr engine::Vec2 kBlockCoins[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                                        {2, 1}, {0, 2}, {1, 2}, {2, 2}};
constexpr engine::Vec2 kRampCoins[] = {{0, 0}, {1, 0.6f}, {2, 1.2f}, {3, 1.8f}, {4, 2.4f}, {5, 3.0f}};
constexpr engine::Vec2 kDiamondCoins[] = {{0, 1},    {1, 0}, {1, 2}, {2, -0.5f},
                                          {2, 2.5f}, {3, 0}, {3, 2}, {4, 1}};

constexpr CoinSet kCoinSets[] = {
    {"CoinLine", kLineCoins}, {"CoinArc", kArcCoins},         {"CoinBlock", kBlockCoins},
    {"CoinRamp", kRampCoins}, {"CoinDiamond", kDiamondCoins},
};

// Boost pickup.
constexpr float kBoostRadius = 0.8f;
constexpr float kBoostTrigger = 1.0f;
/// The badge breathes a little so it reads as something to grab.
constexpr float kBoostPulse = 1.12f;
constexpr float kBoostPulseSeconds = 0.45f;

// Rim: a hoop seen almost edge-on, a tall ellipse. The hero flies through its opening between the two side
// triggers; the back half of the hoop draws behind the hero and the front half in front of it.
constexpr engine::Vec2 kRimRadii{1.1f, 4.4f};
constexpr float kRimTube = 0.28f;
/// Each side trigger: its width and the height of the opening it covers. A pass counts when the hero is in
/// one trigger alone on the way in and in the other alone on the way out; wider than the 2 units a fast
/// hero moves in a physics step, each side always sees it alone.
constexpr engine::Vec2 kRimTriggerSize{2.5f, 8.0f};

} // namespace game::pickups
