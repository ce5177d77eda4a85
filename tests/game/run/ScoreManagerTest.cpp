/*
 * Checks the static run record at two moments: untouched at process start, and after a restart
 * that follows a used run. The first needs a process in which nothing has written the record yet,
 * so it is evaluated in a child process that reports through its exit code. The second fills the
 * run fields with nonzero values, restarts, and separates what is cleared or refilled from what
 * survives.
 */
#include "game/run/ScoreManager.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using game::ScoreManager;

// The pipiras, sumustinis and refill tables count as zero here because only a restart fills them:
// refill0 is 0 at process start and 7 afterwards. The turn is the one number that starts at 1.
bool recordIsAtProcessStart() {
    const int ints[] = {
        ScoreManager::boosts,   ScoreManager::multi,   ScoreManager::bought0,    ScoreManager::bought1,
        ScoreManager::bought2,  ScoreManager::bought3, ScoreManager::bought4,    ScoreManager::bought5,
        ScoreManager::distance, ScoreManager::coins,   ScoreManager::frontflips, ScoreManager::backflips,
        ScoreManager::hits,     ScoreManager::rims,    ScoreManager::jump11,     ScoreManager::jump12,
        ScoreManager::jump13,   ScoreManager::jump21,  ScoreManager::jump22,     ScoreManager::jump23,
        ScoreManager::win1,     ScoreManager::win2};
    const float floats[] = {
        ScoreManager::pipiras0,    ScoreManager::pipiras1,    ScoreManager::pipiras2,
        ScoreManager::sumustinis0, ScoreManager::sumustinis1, ScoreManager::sumustinis2,
        ScoreManager::longestair,  ScoreManager::altitude,    ScoreManager::currentAltitude,
        ScoreManager::refill0,     ScoreManager::refill1,     ScoreManager::refill2};
    for (int v : ints)
        if (v != 0) return false;
    for (float v : floats)
        if (v != 0.0f) return false;
    return ScoreManager::multiTurns == 1;
}

// A fresh process is the only place the record has never been restarted, so the check runs in a child.
TEST(ScoreManagerRecord, StartsZeroedWithTurnOneBeforeAnyRestart) {
    // The threadsafe style runs the test binary again for the child, so its statics are
    // initialised afresh. A plain fork would inherit whatever earlier tests had left in the
    // record.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(recordIsAtProcessStart() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(ScoreManagerRecord, RestartClearsTheRunAndFillsTheTablesButKeepsModeAndPowerups) {
    ScoreManager::multi = 2;
    ScoreManager::bought0 = 1;
    ScoreManager::bought1 = 2;
    ScoreManager::bought2 = 1;
    ScoreManager::bought3 = 1;
    ScoreManager::bought4 = 2;
    ScoreManager::bought5 = 7;
    // Going through pointers spoils every counter with the same nonzero value, so a field that
    // restart() missed would still read 9 below.
    for (int* f :
         {&ScoreManager::boosts, &ScoreManager::distance, &ScoreManager::coins, &ScoreManager::frontflips,
          &ScoreManager::backflips, &ScoreManager::hits, &ScoreManager::rims, &ScoreManager::jump11,
          &ScoreManager::jump12, &ScoreManager::jump13, &ScoreManager::jump21, &ScoreManager::jump22,
          &ScoreManager::jump23, &ScoreManager::win1, &ScoreManager::win2})
        *f = 9;
    ScoreManager::multiTurns = 5;
    ScoreManager::longestair = 3.5f;
    ScoreManager::altitude = 40.0f;
    ScoreManager::currentAltitude = 12.0f;
    ScoreManager::newBest = true;

    ScoreManager::restart();

    for (int v : {ScoreManager::boosts, ScoreManager::distance, ScoreManager::coins, ScoreManager::frontflips,
                  ScoreManager::backflips, ScoreManager::hits, ScoreManager::rims, ScoreManager::jump11,
                  ScoreManager::jump12, ScoreManager::jump13, ScoreManager::jump21, ScoreManager::jump22,
                  ScoreManager::jump23, ScoreManager::win1, ScoreManager::win2})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(ScoreManager::multiTurns, 1);
    EXPECT_EQ(ScoreManager::longestair, 0.0f);
    EXPECT_EQ(ScoreManager::altitude, 0.0f);
    EXPECT_EQ(ScoreManager::currentAltitude, 0.0f);
    EXPECT_FALSE(ScoreManager::newBest);
    EXPECT_FLOAT_EQ(ScoreManager::pipiras0, 1.0f);
    EXPECT_FLOAT_EQ(ScoreManager::pipiras1, 1.2f);
    EXPECT_FLOAT_EQ(ScoreManager::pipiras2, 1.3f);
    EXPECT_FLOAT_EQ(ScoreManager::sumustinis0, 0.1f);
    EXPECT_FLOAT_EQ(ScoreManager::sumustinis1, 0.085f);
    EXPECT_FLOAT_EQ(ScoreManager::sumustinis2, 0.07f);
    EXPECT_FLOAT_EQ(ScoreManager::refill0, 7.0f);
    EXPECT_FLOAT_EQ(ScoreManager::refill1, 11.0f);
    EXPECT_FLOAT_EQ(ScoreManager::refill2, 20.0f);

    // The mode and the bought counts must outlive a restart, so they are compared with the values
    // set at the top, not with zero.
    EXPECT_EQ(ScoreManager::multi, 2);
    EXPECT_EQ(ScoreManager::bought0, 1);
    EXPECT_EQ(ScoreManager::bought1, 2);
    EXPECT_EQ(ScoreManager::bought2, 1);
    EXPECT_EQ(ScoreManager::bought3, 1);
    EXPECT_EQ(ScoreManager::bought4, 2);
    EXPECT_EQ(ScoreManager::bought5, 7);

    // Since restart() keeps these fields, they are cleared by hand; otherwise they would carry
    // over into later tests in the same process.
    ScoreManager::multi = 0;
    for (int* f : {&ScoreManager::bought0, &ScoreManager::bought1, &ScoreManager::bought2,
                   &ScoreManager::bought3, &ScoreManager::bought4, &ScoreManager::bought5})
        *f = 0;
}

} // namespace
