/*
 * Holds the identifiers as compile-time string views over literals, so they need no setup and stay
 * valid for the whole program. `kAchievementThresholds` pairs each achievement id with a run
 * measure and a threshold. The thresholds live there, so a number in a name here has no effect on
 * when that achievement is reached. The leaderboard id has no row in that table.
 */
#pragma once

#include <string_view>

namespace game {

/// The ids the game-services console issued for Rampflight: 25 achievements and the distance leaderboard.
class GameServiceIds {
public:
    // Marks of one measure are not exclusive: by the table's at-least rule a distance of 2000
    // reaches the 500, 1000 and 2000 marks in one jump, but not 3000.
    static constexpr std::string_view achievement_500_meters_mark = "CgkI7dWq5YwQEAIQAQ";
    static constexpr std::string_view achievement_1000_meters_mark = "CgkI7dWq5YwQEAIQAg";
    static constexpr std::string_view achievement_2000_meters_mark = "CgkI7dWq5YwQEAIQAw";
    static constexpr std::string_view achievement_3000_meters_mark = "CgkI7dWq5YwQEAIQBA";
    static constexpr std::string_view achievement_100_meters_height = "CgkI7dWq5YwQEAIQBQ";
    static constexpr std::string_view achievement_200_meters_height = "CgkI7dWq5YwQEAIQBg";
    static constexpr std::string_view achievement_300_meters_height = "CgkI7dWq5YwQEAIQBw";
    static constexpr std::string_view achievement_250_coins = "CgkI7dWq5YwQEAIQCA";
    static constexpr std::string_view achievement_500_coins = "CgkI7dWq5YwQEAIQCQ";
    static constexpr std::string_view achievement_1000_coins = "CgkI7dWq5YwQEAIQCg";
    static constexpr std::string_view achievement_3_boosts = "CgkI7dWq5YwQEAIQCw";
    static constexpr std::string_view achievement_7_boosts = "CgkI7dWq5YwQEAIQDA";
    static constexpr std::string_view achievement_3_rims = "CgkI7dWq5YwQEAIQDQ";
    static constexpr std::string_view achievement_7_rims = "CgkI7dWq5YwQEAIQDg";
    static constexpr std::string_view achievement_15_backflips = "CgkI7dWq5YwQEAIQDw";
    static constexpr std::string_view achievement_30_backflips = "CgkI7dWq5YwQEAIQEA";
    static constexpr std::string_view achievement_15_frontflips = "CgkI7dWq5YwQEAIQEQ";
    static constexpr std::string_view achievement_30_frontflips = "CgkI7dWq5YwQEAIQEg";
    static constexpr std::string_view achievement_20_hits = "CgkI7dWq5YwQEAIQEw";
    static constexpr std::string_view achievement_30_hits = "CgkI7dWq5YwQEAIQFA";
    static constexpr std::string_view achievement_50_hits = "CgkI7dWq5YwQEAIQFQ";
    static constexpr std::string_view achievement_30_seconds_airtime = "CgkI7dWq5YwQEAIQFg";
    static constexpr std::string_view achievement_45_seconds_airtime = "CgkI7dWq5YwQEAIQFw";
    static constexpr std::string_view achievement_60_seconds_airtime = "CgkI7dWq5YwQEAIQGA";
    // The one id whose row sets `below`: with its threshold of 0, a distance of -1 reaches it and
    // 0 does not.
    static constexpr std::string_view achievement_wrong_direction = "CgkI7dWq5YwQEAIQGQ";
    static constexpr std::string_view leaderboard_distance = "CgkI7dWq5YwQEAIQGg";
};

} // namespace game
