/*
 * Settles a finished jump from ScoreManager's static counters, which must still hold that jump's
 * values when run is called. Both modes log the distance; a two-player jump then files its
 * distance and perhaps a win, while any other submits its score, reports achievements and updates
 * the profile. Each call adds to the totals, so it belongs once at the end of a jump.
 */
#include "game/run/EndOfJump.hpp"

#include "game/run/ScoreManager.hpp"
#include "game/tables/AchievementThresholds.hpp"
#include "game/tables/GameServiceIds.hpp"
#include "profile/SaturatingAdd.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"

#include <algorithm>

namespace game {

namespace {

using SM = ScoreManager;
using Ids = GameServiceIds;

constexpr double kComplete = 100.0;

// Counts are ints far below 2^24, so they compare exactly as floats.
float measured(RunMeasure m) {
    switch (m) {
    case RunMeasure::Distance:
        return static_cast<float>(SM::distance);
    case RunMeasure::Altitude:
        return SM::altitude;
    case RunMeasure::Coins:
        return static_cast<float>(SM::coins);
    case RunMeasure::Boosts:
        return static_cast<float>(SM::boosts);
    case RunMeasure::Rims:
        return static_cast<float>(SM::rims);
    case RunMeasure::Backflips:
        return static_cast<float>(SM::backflips);
    case RunMeasure::Frontflips:
        return static_cast<float>(SM::frontflips);
    case RunMeasure::Hits:
        return static_cast<float>(SM::hits);
    case RunMeasure::LongestAir:
        return SM::longestair;
    }
    return 0.0f;
}

// With a threshold of 50, a value of exactly 50 passes an ordinary entry but not a `below` one.
bool reached(const AchievementThreshold& a) {
    const float value = measured(a.measure);
    return a.below ? value < a.threshold : value >= a.threshold;
}

void fileTwoPlayerJump() {
    // Ordered by turn, the two players alternating: turn 3 is player 1's second jump and lands in
    // jump12.
    int* const jumps[] = {&SM::jump11, &SM::jump21, &SM::jump12, &SM::jump22, &SM::jump13, &SM::jump23};
    const int turn = SM::multiTurns;
    if (turn < 1 || turn > 6) return;
    *jumps[turn - 1] = SM::distance;
    // A pair is decided on its even turn, when both distances are in: turn 4 compares jump12 with
    // jump22. Equal distances give neither player a win.
    if (SM::multi != 1 || turn % 2 != 0) return;
    const int player1 = *jumps[turn - 2];
    const int player2 = *jumps[turn - 1];
    if (player1 > player2)
        ++SM::win1;
    else if (player2 > player1)
        ++SM::win2;
}

void reportAchievements() {
    for (const AchievementThreshold& a : kAchievementThresholds)
        if (reached(a)) AnalyticsLogs::unlockAchievement(a.id, kComplete);
}

void addToProfile() {
    UserData* profile = UserData::Instance.get();
    if (!profile) return;
    UserData& p = *profile;
    // Must come before rlongest is raised below, or no jump could beat it. Equalling the record is
    // not a new best.
    SM::newBest = SM::distance > p.rlongest;
    addSaturated(p.sumd, SM::distance);
    addSaturated(p.thits, SM::hits);
    addSaturated(p.trims, SM::rims);
    addSaturated(p.tcoins, SM::coins);
    addSaturated(p.cash, SM::coins);
    addSaturated(p.tfflips, SM::frontflips);
    addSaturated(p.tbflips, SM::backflips);
    p.rlongest = std::max(p.rlongest, SM::distance);
    p.rcoins = std::max(p.rcoins, SM::coins);
    p.rfront = std::max(p.rfront, SM::frontflips);
    p.rback = std::max(p.rback, SM::backflips);
    p.rhits = std::max(p.rhits, SM::hits);
    p.ralt = std::max(p.ralt, SM::hundredthsDown(SM::altitude));
    p.rair = std::max(p.rair, SM::hundredthsDown(SM::longestair));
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
