#pragma once

#include "game/tables/GameServiceIds.hpp"

#include <string_view>

namespace game {

/// The run measures an achievement can test, each read from the run record of the jump just ended.
enum class RunMeasure { Distance, Altitude, Coins, Boosts, Rims, Backflips, Frontflips, Hits, LongestAir };

/// One achievement: reached when the measure is at least `threshold` (or, for `below`, less than it).
/// Distances are whole metres, altitude metres, airtime seconds, the rest counts of one jump.
struct AchievementThreshold {
    RunMeasure measure;
    float threshold;
    std::string_view id;
    bool below = false;
};

/// The achievements a single-player jump can unlock, in the order the end of a jump reports them
/// (read by `EndOfJump`).
inline constexpr AchievementThreshold kAchievementThresholds[] = {
    {RunMeasure::Distance, 0.0f, GameServiceIds::achievement_wrong_direction, true},
    {RunMeasure::Distance, 500.0f, GameServiceIds::achievement_500_meters_mark},
    {RunMeasure::Distance, 1000.0f, GameServiceIds::achievement_1000_meters_mark},
    {RunMeasure::Distance, 2000.0f, GameServiceIds::achievement_2000_meters_mark},
    {RunMeasure::Distance, 3000.0f, GameServiceIds::achievement_3000_meters_mark},
    {RunMeasure::Altitude, 100.0f, GameServiceIds::achievement_100_meters_height},
    {RunMeasure::Altitude, 200.0f, GameServiceIds::achievement_200_meters_height},
    {RunMeasure::Altitude, 300.0f, GameServiceIds::achievement_300_meters_height},
    {RunMeasure::Coins, 250.0f, GameServiceIds::achievement_250_coins},
    {RunMeasure::Coins, 500.0f, GameServiceIds::achievement_500_coins},
    {RunMeasure::Coins, 1000.0f, GameServiceIds::achievement_1000_coins},
    {RunMeasure::Boosts, 3.0f, GameServiceIds::achievement_3_boosts},
    {RunMeasure::Boosts, 7.0f, GameServiceIds::achievement_7_boosts},
    {RunMeasure::Rims, 3.0f, GameServiceIds::achievement_3_rims},
    {RunMeasure::Rims, 7.0f, GameServiceIds::achievement_7_rims},
    {RunMeasure::Backflips, 15.0f, GameServiceIds::achievement_15_backflips},
    {RunMeasure::Backflips, 30.0f, GameServiceIds::achievement_30_backflips},
    {RunMeasure::Frontflips, 15.0f, GameServiceIds::achievement_15_frontflips},
    {RunMeasure::Frontflips, 30.0f, GameServiceIds::achievement_30_frontflips},
    {RunMeasure::Hits, 20.0f, GameServiceIds::achievement_20_hits},
    {RunMeasure::Hits, 30.0f, GameServiceIds::achievement_30_hits},
    {RunMeasure::Hits, 50.0f, GameServiceIds::achievement_50_hits},
    {RunMeasure::LongestAir, 30.0f, GameServiceIds::achievement_30_seconds_airtime},
    {RunMeasure::LongestAir, 45.0f, GameServiceIds::achievement_45_seconds_airtime},
    {RunMeasure::LongestAir, 60.0f, GameServiceIds::achievement_60_seconds_airtime},
};

} // namespace game
