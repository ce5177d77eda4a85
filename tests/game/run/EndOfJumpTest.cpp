/*
 * Sets the static ScoreManager counters by hand, calls EndOfJump::run() and checks what a finished
 * jump leaves behind in the fakes, the profile and the two-player result fields.
 * ScoreManager::multi picks the path: at 0 the jump goes to the leaderboard, the achievements and
 * the saved profile, while at 1 or 2 it is filed under the turn in multiTurns and leaves the
 * profile alone. The analytics event is sent on both paths. The fixture installs the fakes before
 * it loads a small scene holding the reporter and the profile, so run() finds both in place. As
 * the counters are static, they have to be reset around each test.
 */
#include "game/run/EndOfJump.hpp"

#include "engine/core/Engine.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/GameServiceIds.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/GameServicesFake.hpp"
#include "platform/StorageFake.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"
#include "support/ScopedServices.hpp"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::EndOfJump;
using game::UserData;
using SM = game::ScoreManager;
using Ids = game::GameServiceIds;
using Kind = platform::GameServicesFake::Call::Kind;

// The game scene's share in this: the reporter and the profile.
void buildScene(engine::Engine& e) {
    e.createObject("AnalyticsLogs").addComponent<game::AnalyticsLogs>();
    e.createObject("UserData").addComponent<UserData>();
}

// Gives a test a loaded scene, recording fakes and cleared counters. A test sets the ScoreManager
// fields it cares about, calls EndOfJump::run() and then reads the fakes, whose call lists and
// write count cover the whole life of the fixture, scene load included.
class EndOfJumpTest : public ::testing::Test {
protected:
    // The initializer list hands over the services by position, with nullptr in the slot these
    // tests leave empty. It runs before the body, so the fakes are already installed when the
    // scene is loaded below.
    EndOfJumpTest() : scoped_({&storage, nullptr, &analytics, &gameServices, &consent}) {
        // The counters are static and may still hold what an earlier test wrote. Without this
        // reset a leftover 500 coins, for example, would add two achievements to the next case.
        SM::restart();
        SM::multi = 0;
        // The scene is registered under a number so that it can be loaded again later: a second
        // load of scene 1 builds a new profile over the same storage, which is how saving is
        // checked.
        engine.registerScene(1, buildScene);
        engine.loadSceneNow(1);
        engine.frame(0.02f);
    }
    // Clears the counters again so that tests outside this fixture do not inherit a jump or a
    // two-player mode from here.
    ~EndOfJumpTest() override {
        SM::restart();
        SM::multi = 0;
    }

    // Looks the profile up afresh on each call, so it follows Instance to the new object after a
    // scene reload. It needs the scene to be loaded, because the pointer is dereferenced without a
    // check.
    UserData& profile() { return *UserData::Instance; }

    // Ids of the achievements reported, in order, checking each was reported complete.
    std::vector<std::string> unlocked() const {
        std::vector<std::string> ids;
        for (const auto& c : gameServices.calls) {
            // Skips the leaderboard score, which shares the same call list. What is left keeps the
            // order of reporting, so comparing the result with a list checks the order as well as
            // the set.
            if (c.kind != Kind::Progress) continue;
            EXPECT_EQ(c.progress, 100.0) << c.id;
            ids.push_back(c.id);
        }
        return ids;
    }

    // Every profile field, so a test can tell that nothing at all changed.
    std::vector<double> profileFields() {
        std::vector<double> values;
        // A field row points at either an int or a float member, and a null asInt means that
        // asFloat is the one to read. Both types fit into a double without loss, so two snapshots
        // can be compared exactly.
        for (const auto& f : UserData::fields())
            values.push_back(f.asInt ? profile().*f.asInt : static_cast<double>(profile().*f.asFloat));
        return values;
    }

    platform::StorageFake storage;
    platform::AnalyticsFake analytics;
    platform::GameServicesFake gameServices;
    platform::ConsentSettings consent{true, std::nullopt};
    engine::Engine engine;

private:
    // Declared last because it holds the addresses of the fakes above: it is built after them and
    // destroyed before them and the engine. Moving it up would break that order.
    testsupport::ScopedServices scoped_;
};

// One row of the achievement table. setRun writes the counters for the jump, and expected lists
// the ids in the order they have to be reported, not just as a set.
struct AchievementCase {
    const char* title;
    std::function<void()> setRun;
    std::vector<std::string_view> expected;
};

class Achievements : public EndOfJumpTest, public ::testing::WithParamInterface<AchievementCase> {};

// The fixture has already cleared the counters when setRun changes its few, so whatever is
// unlocked comes from the row alone.
TEST_P(Achievements, UnlockWhatTheJumpReachedInOrder) {
    GetParam().setRun();
    EndOfJump::run();
    // Stops the test here if nothing was reported, since the next line indexes the first call. The
    // list is not empty even for the row that unlocks nothing, because the score is sent anyway.
    ASSERT_FALSE(gameServices.calls.empty());
    EXPECT_EQ(gameServices.calls[0].kind, Kind::Score); // the leaderboard first
    // The range constructor turns each string_view into a string. That conversion is explicit, so
    // the two vectors could not be compared directly.
    EXPECT_EQ(unlocked(), std::vector<std::string>(GetParam().expected.begin(), GetParam().expected.end()))
        << GetParam().title;
}

// The rows sit on both sides of each threshold, which counts as reached at the exact value: 499 m
// unlocks nothing, 500 m unlocks the first mark. Higher marks come on top of lower ones, so 2000 m
// reports the 500, 1000 and 2000 marks in that order. Below zero a single metre is enough for the
// wrong direction, and -30 m gives nothing more. Rows with a float counter stop a fraction short,
// such as 99.99 against 100, to show that the value is not rounded up first.
const AchievementCase kAchievementCases[] = {
    {"nothing", [] {}, {}},
    {"-1 m", [] { SM::distance = -1; }, {Ids::achievement_wrong_direction}},
    {"-30 m", [] { SM::distance = -30; }, {Ids::achievement_wrong_direction}},
    {"499 m", [] { SM::distance = 499; }, {}},
    {"500 m", [] { SM::distance = 500; }, {Ids::achievement_500_meters_mark}},
    {"999 m", [] { SM::distance = 999; }, {Ids::achievement_500_meters_mark}},
    {"1000 m",
     [] { SM::distance = 1000; },
     {Ids::achievement_500_meters_mark, Ids::achievement_1000_meters_mark}},
    {"1999 m",
     [] { SM::distance = 1999; },
     {Ids::achievement_500_meters_mark, Ids::achievement_1000_meters_mark}},
    {"2000 m",
     [] { SM::distance = 2000; },
     {Ids::achievement_500_meters_mark, Ids::achievement_1000_meters_mark,
      Ids::achievement_2000_meters_mark}},
    {"2999 m",
     [] { SM::distance = 2999; },
     {Ids::achievement_500_meters_mark, Ids::achievement_1000_meters_mark,
      Ids::achievement_2000_meters_mark}},
    {"3000 m",
     [] { SM::distance = 3000; },
     {Ids::achievement_500_meters_mark, Ids::achievement_1000_meters_mark, Ids::achievement_2000_meters_mark,
      Ids::achievement_3000_meters_mark}},
    {"altitude 99.99", [] { SM::altitude = 99.99f; }, {}},
    {"altitude 100", [] { SM::altitude = 100.0f; }, {Ids::achievement_100_meters_height}},
    {"altitude 199.99", [] { SM::altitude = 199.99f; }, {Ids::achievement_100_meters_height}},
    {"altitude 200",
     [] { SM::altitude = 200.0f; },
     {Ids::achievement_100_meters_height, Ids::achievement_200_meters_height}},
    {"altitude 299.99",
     [] { SM::altitude = 299.99f; },
     {Ids::achievement_100_meters_height, Ids::achievement_200_meters_height}},
    {"altitude 300",
     [] { SM::altitude = 300.0f; },
     {Ids::achievement_100_meters_height, Ids::achievement_200_meters_height,
      Ids::achievement_300_meters_height}},
    {"249 coins", [] { SM::coins = 249; }, {}},
    {"250 coins", [] { SM::coins = 250; }, {Ids::achievement_250_coins}},
    {"499 coins", [] { SM::coins = 499; }, {Ids::achievement_250_coins}},
    {"500 coins", [] { SM::coins = 500; }, {Ids::achievement_250_coins, Ids::achievement_500_coins}},
    {"999 coins", [] { SM::coins = 999; }, {Ids::achievement_250_coins, Ids::achievement_500_coins}},
    {"1000 coins",
     [] { SM::coins = 1000; },
     {Ids::achievement_250_coins, Ids::achievement_500_coins, Ids::achievement_1000_coins}},
    {"2 boosts", [] { SM::boosts = 2; }, {}},
    {"3 boosts", [] { SM::boosts = 3; }, {Ids::achievement_3_boosts}},
    {"6 boosts", [] { SM::boosts = 6; }, {Ids::achievement_3_boosts}},
    {"7 boosts", [] { SM::boosts = 7; }, {Ids::achievement_3_boosts, Ids::achievement_7_boosts}},
    {"2 rims", [] { SM::rims = 2; }, {}},
    {"3 rims", [] { SM::rims = 3; }, {Ids::achievement_3_rims}},
    {"6 rims", [] { SM::rims = 6; }, {Ids::achievement_3_rims}},
    {"7 rims", [] { SM::rims = 7; }, {Ids::achievement_3_rims, Ids::achievement_7_rims}},
    {"14 backflips", [] { SM::backflips = 14; }, {}},
    {"15 backflips", [] { SM::backflips = 15; }, {Ids::achievement_15_backflips}},
    {"29 backflips", [] { SM::backflips = 29; }, {Ids::achievement_15_backflips}},
    {"30 backflips",
     [] { SM::backflips = 30; },
     {Ids::achievement_15_backflips, Ids::achievement_30_backflips}},
    {"14 frontflips", [] { SM::frontflips = 14; }, {}},
    {"15 frontflips", [] { SM::frontflips = 15; }, {Ids::achievement_15_frontflips}},
    {"29 frontflips", [] { SM::frontflips = 29; }, {Ids::achievement_15_frontflips}},
    {"30 frontflips",
     [] { SM::frontflips = 30; },
     {Ids::achievement_15_frontflips, Ids::achievement_30_frontflips}},
    {"19 hits", [] { SM::hits = 19; }, {}},
    {"20 hits", [] { SM::hits = 20; }, {Ids::achievement_20_hits}},
    {"29 hits", [] { SM::hits = 29; }, {Ids::achievement_20_hits}},
    {"30 hits", [] { SM::hits = 30; }, {Ids::achievement_20_hits, Ids::achievement_30_hits}},
    {"49 hits", [] { SM::hits = 49; }, {Ids::achievement_20_hits, Ids::achievement_30_hits}},
    {"50 hits",
     [] { SM::hits = 50; },
     {Ids::achievement_20_hits, Ids::achievement_30_hits, Ids::achievement_50_hits}},
    {"29.999 s air", [] { SM::longestair = 29.999f; }, {}},
    {"30 s air", [] { SM::longestair = 30.0f; }, {Ids::achievement_30_seconds_airtime}},
    {"44.99 s air", [] { SM::longestair = 44.99f; }, {Ids::achievement_30_seconds_airtime}},
    {"45 s air",
     [] { SM::longestair = 45.0f; },
     {Ids::achievement_30_seconds_airtime, Ids::achievement_45_seconds_airtime}},
    {"59.99 s air",
     [] { SM::longestair = 59.99f; },
     {Ids::achievement_30_seconds_airtime, Ids::achievement_45_seconds_airtime}},
    {"60 s air",
     [] { SM::longestair = 60.0f; },
     {Ids::achievement_30_seconds_airtime, Ids::achievement_45_seconds_airtime,
      Ids::achievement_60_seconds_airtime}},
    {"a backwards jump with flips: wrong direction comes first",
     [] {
         // The distance is negative, so no distance mark is reached, but the flips and hits still
         // count at their lowest thresholds. Three ids are expected, with the one for direction
         // ahead of the other two.
         SM::distance = -5;
         SM::backflips = 15;
         SM::hits = 20;
     },
     {Ids::achievement_wrong_direction, Ids::achievement_15_backflips, Ids::achievement_20_hits}},
    {"everything but the wrong direction, in table order",
     [] {
         // Each counter sits exactly on its highest threshold, which unlocks all its lower ones
         // too and gives 24 ids. The wrong direction cannot join them, as it needs a negative
         // distance. A new achievement has to be added to the list below at its place in the
         // reporting order.
         SM::distance = 3000;
         SM::altitude = 300.0f;
         SM::coins = 1000;
         SM::boosts = 7;
         SM::rims = 7;
         SM::backflips = 30;
         SM::frontflips = 30;
         SM::hits = 50;
         SM::longestair = 60.0f;
     },
     {Ids::achievement_500_meters_mark,
      Ids::achievement_1000_meters_mark,
      Ids::achievement_2000_meters_mark,
      Ids::achievement_3000_meters_mark,
      Ids::achievement_100_meters_height,
      Ids::achievement_200_meters_height,
      Ids::achievement_300_meters_height,
      Ids::achievement_250_coins,
      Ids::achievement_500_coins,
      Ids::achievement_1000_coins,
      Ids::achievement_3_boosts,
      Ids::achievement_7_boosts,
      Ids::achievement_3_rims,
      Ids::achievement_7_rims,
      Ids::achievement_15_backflips,
      Ids::achievement_30_backflips,
      Ids::achievement_15_frontflips,
      Ids::achievement_30_frontflips,
      Ids::achievement_20_hits,
      Ids::achievement_30_hits,
      Ids::achievement_50_hits,
      Ids::achievement_30_seconds_airtime,
      Ids::achievement_45_seconds_airtime,
      Ids::achievement_60_seconds_airtime}},
};

// The generated tests are named by their index in the table, which is why the check also prints
// the row's title on failure.
INSTANTIATE_TEST_SUITE_P(Thresholds, Achievements, ::testing::ValuesIn(kAchievementCases));

TEST_F(EndOfJumpTest, ASinglePlayerJumpReportsItsBandAndScore) {
    SM::distance = 57;
    EndOfJump::run();
    ASSERT_EQ(analytics.events.size(), 1u);
    // The name carries a band of ten metres, here 50 to 60 for a jump of 57, while the value next
    // to it keeps the exact distance.
    EXPECT_EQ(analytics.events[0].name, "Game Over:Score:50-60");
    EXPECT_EQ(analytics.events[0].value, 57.0f);
    // One call means the score alone, because 57 m lies below the first achievement mark.
    ASSERT_EQ(gameServices.calls.size(), 1u);
    EXPECT_EQ(gameServices.calls[0].id, Ids::leaderboard_distance);
    EXPECT_EQ(gameServices.calls[0].score, 57);
}

TEST_F(EndOfJumpTest, ABackwardsJumpStillGoesToTheLeaderboardAndLowersTheTotal) {
    profile().sumd = 100;
    SM::distance = -12;
    EndOfJump::run();
    // A negative distance has no band, so the number itself ends the event name.
    EXPECT_EQ(analytics.events.at(0).name, "Game Over:Score:-12");
    EXPECT_EQ(gameServices.calls.at(0).score, -12);
    // The total takes the signed distance: 100 + (-12) = 88. The record below stays at 0 because
    // -12 does not beat it.
    EXPECT_EQ(profile().sumd, 88);
    EXPECT_EQ(profile().rlongest, 0);
}

TEST_F(EndOfJumpTest, TwoRunsAddToTotalsRaiseRecordsAndSaveEachTime) {
    // The bests are split between the two jumps: the first is longer, higher and has more
    // backflips, the second has more coins, frontflips, hits and airtime. A record that simply
    // took the latest jump, or stayed with the first, would therefore fail somewhere below.
    const struct {
        int distance, coins, frontflips, backflips, hits, rims;
        float altitude, longestair;
    } runs[] = {{812, 40, 3, 9, 14, 2, 123.456f, 12.349f}, {455, 65, 5, 4, 20, 1, 98.7f, 29.999f}};
    for (const auto& r : runs) {
        // Clears the counters before the second jump, as a new run would. The profile is not
        // touched by this, so its totals carry over.
        SM::restart();
        SM::distance = r.distance;
        SM::coins = r.coins;
        SM::frontflips = r.frontflips;
        SM::backflips = r.backflips;
        SM::hits = r.hits;
        SM::rims = r.rims;
        SM::altitude = r.altitude;
        SM::longestair = r.longestair;
        EndOfJump::run();
    }
    UserData& p = profile();
    EXPECT_EQ(p.sumd, 812 + 455);
    EXPECT_EQ(p.tcoins, 105);
    // The profile started empty, so cash equals the coins gathered: 40 + 65 = 105. The two are
    // separate fields and differ once either starts from another value.
    EXPECT_EQ(p.cash, 105);
    EXPECT_EQ(p.tfflips, 8);
    EXPECT_EQ(p.tbflips, 13);
    EXPECT_EQ(p.thits, 34);
    EXPECT_EQ(p.trims, 3);
    // From here on the larger of the two jumps counts for each field, not the sum: 812 m comes
    // from the first jump and the 65 coins below from the second.
    EXPECT_EQ(p.rlongest, 812);
    EXPECT_EQ(p.rcoins, 65);
    EXPECT_EQ(p.rfront, 5);
    EXPECT_EQ(p.rback, 9);
    EXPECT_EQ(p.rhits, 20);
    EXPECT_FLOAT_EQ(p.ralt, 123.45f); // cut, not rounded
    // The second jump's 29.999 s is kept as 29.99, where rounding would have given 30.00.
    EXPECT_FLOAT_EQ(p.rair, 29.99f);
    EXPECT_EQ(p.tgames, 0); // counted by the play button, not here
    EXPECT_EQ(storage.writes, 2);

    // The second save holds it all: a fresh profile reads the same values back.
    const std::vector<double> inMemory = profileFields();
    // Loading the scene again builds a new UserData over the same storage. No frame is run
    // afterwards, so the saved values have to be in place as soon as the load returns. The
    // snapshot is taken before this, since profile() gives the new object from here on.
    engine.loadSceneNow(1);
    EXPECT_EQ(profileFields(), inMemory);
}

TEST_F(EndOfJumpTest, TheProfileIsSavedEvenWhenTheJumpChangedNothing) {
    // A record of 900 m cannot be beaten by a jump of 0 m, which adds nothing to the totals
    // either, so the one write comes from the save itself and not from a changed value.
    profile().rlongest = 900;
    SM::distance = 0;
    EndOfJump::run();
    EXPECT_EQ(storage.writes, 1);
}

TEST_F(EndOfJumpTest, TotalsStopAtTheLargestNumberInsteadOfTurningNegative) {
    // Both start so close to the limit that a plain addition would go past it: 500 m onto a gap of
    // 10, and 20 coins onto a gap of 5. Signed overflow is undefined in C++, so the sum has to be
    // limited before it is stored.
    profile().sumd = INT_MAX - 10;
    profile().cash = INT_MAX - 5;
    SM::distance = 500;
    SM::coins = 20;
    EndOfJump::run();
    EXPECT_EQ(profile().sumd, INT_MAX);
    EXPECT_EQ(profile().cash, INT_MAX);
}

// A match of six turns. distances is indexed by turn, odd turns belonging to player 1 and even
// turns to player 2, so two neighbours form a pair. win1 and win2 are the pairs each player is
// expected to have won.
struct MatchCase {
    const char* title;
    int multi;
    int distances[6];
    int jumps[6]; // jump11, jump21, jump12, jump22, jump13, jump23
    int win1, win2;
};

class TwoPlayer : public EndOfJumpTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TwoPlayer, FilesEachTurnAndJudgesTrialPairsOnly) {
    const MatchCase& m = GetParam();
    SM::multi = m.multi;
    // Taken before the first turn, so that a change made by one turn and undone by a later one is
    // the only kind that could slip through.
    const std::vector<double> before = profileFields();
    for (int turn = 1; turn <= 6; ++turn) {
        SM::multiTurns = turn;
        // Turns count from 1 and the array from 0, hence the shift. multiTurns must be set before
        // run(), which reads it to choose the field for the jump.
        SM::distance = m.distances[turn - 1];
        EndOfJump::run();
    }
    EXPECT_EQ((std::vector<int>{SM::jump11, SM::jump21, SM::jump12, SM::jump22, SM::jump13, SM::jump23}),
              std::vector<int>(std::begin(m.jumps), std::end(m.jumps)))
        << m.title;
    // Wins add up over the match, so they are compared once after the sixth turn.
    EXPECT_EQ(SM::win1, m.win1) << m.title;
    EXPECT_EQ(SM::win2, m.win2) << m.title;

    EXPECT_EQ(analytics.events.size(), 6u);  // the band of every jump
    EXPECT_TRUE(gameServices.calls.empty()); // no leaderboard, no achievements
    EXPECT_EQ(profileFields(), before);
    EXPECT_EQ(storage.writes, 0);
}

// In the first match 100 beats 80 for player 1, 50 against 50 gives a point to nobody, and 90
// beats 30 for player 2, so it ends 1 to 1. In the second 3 beats -5, 1 beats 0 and 3500 beats
// 700, giving player 2 three wins; a negative jump is compared like any other number. The third
// repeats the first match's distances with multi at 2, so the missing wins can come only from the
// mode.
INSTANTIATE_TEST_SUITE_P(Matches, TwoPlayer,
                         ::testing::Values(MatchCase{"trial: player 1, a tie, player 2",
                                                     1,
                                                     {100, 80, 50, 50, 30, 90},
                                                     {100, 80, 50, 50, 30, 90},
                                                     1,
                                                     1},
                                           MatchCase{"trial: player 2 sweeps, backwards jumps too",
                                                     1,
                                                     {-5, 3, 0, 1, 700, 3500},
                                                     {-5, 3, 0, 1, 700, 3500},
                                                     0,
                                                     3},
                                           MatchCase{"marathon: jumps stored, nobody wins pairs",
                                                     2,
                                                     {100, 80, 50, 50, 30, 90},
                                                     {100, 80, 50, 50, 30, 90},
                                                     0,
                                                     0}));

TEST_F(EndOfJumpTest, ATurnOutsideTheMatchStoresNothing) {
    SM::multi = 1;
    SM::distance = 250;
    // The values lie just outside the valid turns 1 to 6, on both sides, plus a negative one. The
    // distance of 250 is not zero, so a jump stored in the wrong field would show.
    for (int turn : {0, 7, -1}) {
        SM::multiTurns = turn;
        EndOfJump::run();
    }
    EXPECT_EQ((std::vector<int>{SM::jump11, SM::jump21, SM::jump12, SM::jump22, SM::jump13, SM::jump23,
                                SM::win1, SM::win2}),
              std::vector<int>(8, 0));
    // The event does not depend on the turn number, so the three jumps are still logged.
    EXPECT_EQ(analytics.events.size(), 3u);
}

// Uses no fixture and loads no scene, so neither an AnalyticsLogs nor a UserData object is
// created, and game services are the one service installed. run() has to skip the missing parts
// and still report the rest.
TEST(EndOfJumpWithoutScene, ReportsWhatItCanWithoutAReporterOrProfile) {
    platform::GameServicesFake gameServices;
    testsupport::ScopedServices scoped({nullptr, nullptr, nullptr, &gameServices, nullptr});
    SM::restart();
    SM::multi = 0;
    SM::distance = 600;
    EndOfJump::run();
    EXPECT_EQ(gameServices.calls.size(), 2u); // the score and the 500 m mark
    // There is no fixture here to clean up, and the 600 m would otherwise stay in the static
    // counter for the next test.
    SM::restart();
}

} // namespace
