#include "game/run/EndOfJump.hpp"

#include "game/run/ScoreManager.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"
#include "services/GameServiceIds.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

using SM = ScoreManager;
using Ids = GameServiceIds;

constexpr double kComplete = 100.0;

struct Achievement {
    bool (*reached)();
    std::string_view id;
};

// In the order they are reported; each test reads the run record of the jump just ended.
constexpr Achievement kAchievements[] = {
    {[] { return SM::distance < 0; }, Ids::achievement_wrong_direction},
    {[] { return SM::distance >= 500; }, Ids::achievement_500_meters_mark},
    {[] { return SM::distance >= 1000; }, Ids::achievement_1000_meters_mark},
    {[] { return SM::distance >= 2000; }, Ids::achievement_2000_meters_mark},
    {[] { return SM::distance >= 3000; }, Ids::achievement_3000_meters_mark},
    {[] { return SM::altitude >= 100.0f; }, Ids::achievement_100_meters_height},
    {[] { return SM::altitude >= 200.0f; }, Ids::achievement_200_meters_height},
    {[] { return SM::altitude >= 300.0f; }, Ids::achievement_300_meters_height},
    {[] { return SM::coins >= 250; }, Ids::achievement_250_coins},
    {[] { return SM::coins >= 500; }, Ids::achievement_500_coins},
    {[] { return SM::coins >= 1000; }, Ids::achievement_1000_coins},
    {[] { return SM::boosts >= 3; }, Ids::achievement_3_boosts},
    {[] { return SM::boosts >= 7; }, Ids::achievement_7_boosts},
    {[] { return SM::rims >= 3; }, Ids::achievement_3_rims},
    {[] { return SM::rims >= 7; }, Ids::achievement_7_rims},
    {[] { return SM::backflips >= 15; }, Ids::achievement_15_backflips},
    {[] { return SM::backflips >= 30; }, Ids::achievement_30_backflips},
    {[] { return SM::frontflips >= 15; }, Ids::achievement_15_frontflips},
    {[] { return SM::frontflips >= 30; }, Ids::achievement_30_frontflips},
    {[] { return SM::hits >= 20; }, Ids::achievement_20_hits},
    {[] { return SM::hits >= 30; }, Ids::achievement_30_hits},
    {[] { return SM::hits >= 50; }, Ids::achievement_50_hits},
    {[] { return SM::longestair >= 30.0f; }, Ids::achievement_30_seconds_airtime},
    {[] { return SM::longestair >= 45.0f; }, Ids::achievement_45_seconds_airtime},
    {[] { return SM::longestair >= 60.0f; }, Ids::achievement_60_seconds_airtime},
};

// Lifetime totals stop at the largest int rather than wrapping round to negative.
void addTo(int& total, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    total = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

// Records keep two decimals, cut rather than rounded.
float hundredthsDown(float value) {
    return std::floor(value * 100.0f) / 100.0f;
}

void fileTwoPlayerJump() {
    int* const jumps[] = {&SM::jump11, &SM::jump21, &SM::jump12, &SM::jump22, &SM::jump13, &SM::jump23};
    const int turn = SM::multiTurns;
    if (turn < 1 || turn > 6) return;
    *jumps[turn - 1] = SM::distance;
    if (SM::multi != 1 || turn % 2 != 0) return;
    const int player1 = *jumps[turn - 2];
    const int player2 = *jumps[turn - 1];
    if (player1 > player2)
        ++SM::win1;
    else if (player2 > player1)
        ++SM::win2;
}

void reportAchievements() {
    for (const Achievement& a : kAchievements)
        if (a.reached()) AnalyticsLogs::unlockAchievement(a.id, kComplete);
}

void addToProfile() {
    UserData* profile = UserData::Instance.get();
    if (!profile) return;
    UserData& p = *profile;
    addTo(p.sumd, SM::distance);
    addTo(p.thits, SM::hits);
    addTo(p.trims, SM::rims);
    addTo(p.tcoins, SM::coins);
    addTo(p.cash, SM::coins);
    addTo(p.tfflips, SM::frontflips);
    addTo(p.tbflips, SM::backflips);
    p.rlongest = std::max(p.rlongest, SM::distance);
    p.rcoins = std::max(p.rcoins, SM::coins);
    p.rfront = std::max(p.rfront, SM::frontflips);
    p.rback = std::max(p.rback, SM::backflips);
    p.rhits = std::max(p.rhits, SM::hits);
    p.ralt = std::max(p.ralt, hundredthsDown(SM::altitude));
    p.rair = std::max(p.rair, hundredthsDown(SM::longestair));
    p.Save();
}

} // namespace

void EndOfJump::run() {
    if (AnalyticsLogs* logs = AnalyticsLogs::Instance.get()) logs->LogGameOverEventAnalytics(SM::distance);
    if (SM::multi != 0) {
        fileTwoPlayerJump();
        return;
    }
    AnalyticsLogs::submitScore(Ids::leaderboard_distance, SM::distance);
    reportAchievements();
    addToProfile();
}

} // namespace game
