/*
 * Holds the display texts of the achievements and proves at compile time that they line up with
 * `kAchievementThresholds`. Entry i of both tables describes the same achievement, so one index
 * serves both. Adding, removing or moving an entry in one table therefore needs the same change in
 * the other, or the build stops.
 */
#pragma once

#include "game/tables/AchievementThresholds.hpp"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace game {

/// How the achievements screen names an achievement and says what earns it.
struct AchievementText {
    // The key that ties a text to its threshold; the order check compares this field alone.
    std::string_view id;
    std::string_view name;
    // Repeats the threshold's number in words. The check does not read it, so a changed threshold
    // needs its name and description changed by hand.
    std::string_view description;
};

/// One entry per achievement, in the order of `kAchievementThresholds`.
inline constexpr AchievementText kAchievementTexts[] = {
    {GameServiceIds::achievement_wrong_direction, "Wrong Direction", "End a jump behind the ramp"},
    {GameServiceIds::achievement_500_meters_mark, "500 Meters Mark", "Fly 500 m in one jump"},
    {GameServiceIds::achievement_1000_meters_mark, "1000 Meters Mark", "Fly 1000 m in one jump"},
    {GameServiceIds::achievement_2000_meters_mark, "2000 Meters Mark", "Fly 2000 m in one jump"},
    {GameServiceIds::achievement_3000_meters_mark, "3000 Meters Mark", "Fly 3000 m in one jump"},
    {GameServiceIds::achievement_100_meters_height, "100 Meters Height", "Climb to 100 m in one jump"},
    {GameServiceIds::achievement_200_meters_height, "200 Meters Height", "Climb to 200 m in one jump"},
    {GameServiceIds::achievement_300_meters_height, "300 Meters Height", "Climb to 300 m in one jump"},
    {GameServiceIds::achievement_250_coins, "250 Coins", "Collect 250 coins in one jump"},
    {GameServiceIds::achievement_500_coins, "500 Coins", "Collect 500 coins in one jump"},
    {GameServiceIds::achievement_1000_coins, "1000 Coins", "Collect 1000 coins in one jump"},
    {GameServiceIds::achievement_3_boosts, "3 Boosts", "Take 3 boosts in one jump"},
    {GameServiceIds::achievement_7_boosts, "7 Boosts", "Take 7 boosts in one jump"},
    {GameServiceIds::achievement_3_rims, "3 Rims", "Fly through 3 rims in one jump"},
    {GameServiceIds::achievement_7_rims, "7 Rims", "Fly through 7 rims in one jump"},
    {GameServiceIds::achievement_15_backflips, "15 Backflips", "Make 15 backflips in one jump"},
    {GameServiceIds::achievement_30_backflips, "30 Backflips", "Make 30 backflips in one jump"},
    {GameServiceIds::achievement_15_frontflips, "15 Frontflips", "Make 15 frontflips in one jump"},
    {GameServiceIds::achievement_30_frontflips, "30 Frontflips", "Make 30 frontflips in one jump"},
    {GameServiceIds::achievement_20_hits, "20 Hits", "Hit the ground 20 times in one jump"},
    {GameServiceIds::achievement_30_hits, "30 Hits", "Hit the ground 30 times in one jump"},
    {GameServiceIds::achievement_50_hits, "50 Hits", "Hit the ground 50 times in one jump"},
    {GameServiceIds::achievement_30_seconds_airtime, "30 Seconds Airtime",
     "Stay in the air 30 s at a stretch"},
    {GameServiceIds::achievement_45_seconds_airtime, "45 Seconds Airtime",
     "Stay in the air 45 s at a stretch"},
    {GameServiceIds::achievement_60_seconds_airtime, "60 Seconds Airtime",
     "Stay in the air 60 s at a stretch"},
};

namespace detail {
// Walks both tables side by side. At index 1, for example, both must hold the id of the 500 metre
// achievement.
constexpr bool textsFollowThresholds() {
    constexpr std::size_t n = std::size(kAchievementThresholds);
    // Compared first, because the loop uses one count to index both tables; with fewer texts than
    // thresholds it would run past the end.
    if (std::size(kAchievementTexts) != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (kAchievementTexts[i].id != kAchievementThresholds[i].id) return false;
    // Reached only when the lengths agree and each pair of ids matched.
    return true;
}
} // namespace detail
// Evaluated wherever this header is included, so a mismatch fails the build and costs nothing at
// run time.
static_assert(detail::textsFollowThresholds(), "one text per achievement, in the thresholds' order");

} // namespace game
