/*
 * Checks how challenges are judged, paid, levelled, replaced and written out, and how the panel
 * shows the three slots. The tests write straight into the profile and the static run record, call
 * the component and read the result back from the profile or the labels. A slot holds a kind
 * number, the profile holds one level per kind, and that level picks the entry in the kind's
 * target and reward lists. Lists a test replaces belong to its own scene's component, so the
 * change doesn't reach the next test.
 */
#include "game/flow/challenges.hpp"

#include "engine/core/Random.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/flow/setupChallenge.hpp"
#include "game/tables/ChallengeTables.hpp"

#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

namespace {

using game::challenges;
using SM = game::ScoreManager;

class ChallengesTest : public ::testing::Test {
protected:
    // Loading here makes the profile and the tables exist before a test body runs; both accessors
    // below dereference objects that the scene creates on load.
    ChallengesTest() { scene.load(); }

    game::UserData& profile() { return scene.profile(); }
    // Const on purpose of use: tests that replace lists go through scene.tables instead.
    const challenges& ch() { return *scene.tables; }

    testsupport::ChallengeScene scene;
};

// The lists behind each kind, written out independently of the component's own mapping.
using List = std::vector<int> challenges::*;
// The position in the array is the kind number, 0 to 8. The reward array has to keep the same
// order, because tests use one kind to index both.
constexpr List kTargetLists[] = {&challenges::jumpX,       &challenges::coinsX,    &challenges::boostsX,
                                 &challenges::ringsX,      &challenges::altitudeX, &challenges::backflipsX,
                                 &challenges::frontflipsX, &challenges::airX,      &challenges::hitsX};
constexpr List kRewardLists[] = {&challenges::jumpCX,       &challenges::coinsCX,    &challenges::boostsCX,
                                 &challenges::ringsCX,      &challenges::altitudeCX, &challenges::backflipsCX,
                                 &challenges::frontflipsCX, &challenges::airCX,      &challenges::hitsCX};

// Puts `value` into the run value that `kind` tests.
void setRunValue(int kind, float value) {
    const int whole = static_cast<int>(value);
    switch (kind) {
    case 0:
        SM::distance = whole;
        break;
    case 1:
        SM::coins = whole;
        break;
    case 2:
        SM::boosts = whole;
        break;
    case 3:
        SM::rims = whole;
        break;
    case 4:
        SM::altitude = value;
        break;
    case 5:
        SM::backflips = whole;
        break;
    case 6:
        SM::frontflips = whole;
        break;
    case 7:
        SM::longestair = value;
        break;
    // Kind 8 lands here, and so would a number without a case of its own.
    default:
        SM::hits = whole;
        break;
    }
}

TEST_F(ChallengesTest, EveryKindIsMetAtItsTargetAndNotOneBelow) {
    for (int kind = 0; kind < challenges::kKinds; ++kind) {
        // Level 3 shows that the level really selects the entry. It needs at least four targets
        // per kind, or at() throws.
        for (int level : {0, 3}) {
            *challenges::level(profile(), kind) = level;
            const int target = ch().targets(kind).at(level);
            // Clears the run, so nothing left from the previous kind can meet this one.
            SM::restart();
            setRunValue(kind, static_cast<float>(target));
            EXPECT_TRUE(ch().met(profile(), kind)) << "kind " << kind << " level " << level;
            // One whole unit less is the nearest miss for the integer counts; the two float values
            // get their finer cases in the next test.
            setRunValue(kind, static_cast<float>(target - 1));
            EXPECT_FALSE(ch().met(profile(), kind)) << "kind " << kind << " level " << level;
        }
    }
}

TEST_F(ChallengesTest, HeightAndAirTimeCompareAsFloatsAndNaNNeverMeets) {
    // One entry is enough, because a fresh profile stands at level 0.
    scene.tables->altitudeX = {100};
    scene.tables->airX = {100};
    struct Case {
        float value;
        bool met;
    };
    // 99.99 has to stay a miss: rounding it to a whole number before comparing would turn it into
    // 100 and meet the target.
    const Case cases[] = {{99.99f, false},
                          {100.0f, true},
                          {100.01f, true},
                          {std::numeric_limits<float>::quiet_NaN(), false},
                          {std::numeric_limits<float>::infinity(), true}};
    for (int kind : {4, 7}) {
        for (const Case& c : cases) {
            setRunValue(kind, c.value);
            EXPECT_EQ(ch().met(profile(), kind), c.met) << "kind " << kind << " value " << c.value;
        }
    }
}

TEST_F(ChallengesTest, AKindOutsideTheNineIsNeverMetNorShown) {
    // Large values make a wrong fallback visible: an unknown kind judged by one of these would
    // come out as met.
    SM::distance = SM::coins = SM::boosts = SM::rims = SM::hits = 1'000'000;
    SM::altitude = SM::longestair = 1e9f;
    for (int kind : {-1, 9, 1000}) EXPECT_FALSE(ch().met(profile(), kind)) << kind;

    auto& panel = scene.engine.createObject("panel");
    // 9 is the first number past the last kind. Slots 1 and 3 keep their fresh kinds, 0 and 2, and
    // show that the neighbours still render.
    profile().ch2 = 9;
    const auto titles = scene.texts(panel, "title");
    const auto descriptions = scene.texts(panel, "description");
    const auto costs = scene.texts(panel, "cost");
    // Presetting the labels tells "left alone" apart from "cleared": a render that blanked the
    // slot would fail as well. The loop copies the lists, but their references lead to the same
    // labels.
    for (const auto& list : {titles, descriptions, costs}) list[1]->setText("old");
    for (int slot = 1; slot <= 3; ++slot)
        ch().render(profile(), slot, challenges::slotTexts(titles, descriptions, costs, slot));
    EXPECT_EQ(titles[0]->text(), "JUMP CHALLENGE");
    EXPECT_EQ(titles[1]->text(), "old");
    EXPECT_EQ(descriptions[1]->text(), "old");
    EXPECT_EQ(costs[1]->text(), "old");
    EXPECT_EQ(titles[2]->text(), "BOOSTS CHALLENGE");
}

TEST_F(ChallengesTest, EveryKindReadsWithItsTargetAndReward) {
    // Jump gets numbers of its own, so its row in the table expects 250 and 45 where the others
    // expect 7 and 64.
    scene.tables->jumpX = {100, 250};
    scene.tables->jumpCX = {30, 45};
    struct Case {
        int kind;
        const char* title;
        const char* description;
    };
    const Case cases[] = {
        {0, "JUMP CHALLENGE", "JUMP AT LEAST 250m"},
        {1, "COINS CHALLENGE", "COLLECT AT LEAST 7 COINS"},
        {2, "BOOSTS CHALLENGE", "COLLECT AT LEAST 7 BOOSTS"},
        {3, "RIMS CHALLENGE", "JUMP THROUGH AT LEAST 7 RIMS"},
        {4, "ALTITUDE CHALLENGE", "REACH AT LEAST 7m HEIGHT"},
        {5, "BACKFLIPS CHALLENGE", "MAKE AT LEAST 7 BACKFLIPS"},
        {6, "FRONTFLIPS CHALLENGE", "MAKE AT LEAST 7 FRONTFLIPS"},
        {7, "AIRTIME CHALLENGE", "DON'T HIT THE GROUND AT LEAST 7s"},
        {8, "HITS CHALLENGE", "HIT THE GROUND AT LEAST 7 TIMES"},
    };
    auto& panel = scene.engine.createObject("panel");
    const auto titles = scene.texts(panel, "title");
    const auto descriptions = scene.texts(panel, "description");
    const auto costs = scene.texts(panel, "cost");
    for (const Case& c : cases) {
        // With the level at 1, the second entries must appear: target 7 and reward 64. A render
        // that ignored the level would show 3 and 5.
        if (c.kind != 0) {
            scene.tables.get()->*kTargetLists[c.kind] = {3, 7};
            scene.tables.get()->*kRewardLists[c.kind] = {5, 64};
        }
        *challenges::level(profile(), c.kind) = 1;
        // Each kind goes through slot 3, so the results are read at index 2 of the label lists.
        profile().ch3 = c.kind;
        ch().render(profile(), 3, challenges::slotTexts(titles, descriptions, costs, 3));
        EXPECT_EQ(titles[2]->text(), c.title);
        EXPECT_EQ(descriptions[2]->text(), c.description);
        EXPECT_EQ(costs[2]->text(), c.kind == 0 ? "45" : "64");
    }
    // The extra argument replaces the title of kind 3 only. The slot still holds kind 8 from the
    // loop's last round, so its own title stays.
    ch().render(profile(), 3, challenges::slotTexts(titles, descriptions, costs, 3), "RINGS CHALLENGE");
    EXPECT_EQ(titles[2]->text(), "HITS CHALLENGE");
    profile().ch3 = 3;
    ch().render(profile(), 3, challenges::slotTexts(titles, descriptions, costs, 3), "RINGS CHALLENGE");
    EXPECT_EQ(titles[2]->text(), "RINGS CHALLENGE");
}

TEST_F(ChallengesTest, CompletingPaysRaisesTheLevelDrawsAFreeKindAndSaves) {
    profile().cash = 10;
    // Taken before the call, so the check counts just the writes that the completion makes:
    // exactly one.
    const int writes = scene.storage.writes;
    ch().complete(profile(), 1, scene.engine.random());
    // The reward belongs to the level just finished, entry 0, so it must be read before the level
    // goes up.
    EXPECT_EQ(profile().cash, 10 + game::challengetables::kJumpCX[0]);
    EXPECT_EQ(profile().unlocked0, 1);
    EXPECT_EQ(scene.storage.writes, writes + 1);
    // The finished kind 0 can't come straight back, and 1 and 2 are held by the other slots, which
    // leaves 3 to 8.
    EXPECT_TRUE(profile().ch1 > 2 && profile().ch1 < 9) << profile().ch1;
    EXPECT_EQ(profile().ch2, 1);
    EXPECT_EQ(profile().ch3, 2);
    EXPECT_EQ(profile().unlocked1, 0);
}

TEST_F(ChallengesTest, ARewardStopsAtTheLargestBalance) {
    // The first balance has room for 10 more and the second for none; both must end at the limit
    // instead of wrapping to a negative number.
    for (const int before : {INT_MAX - 10, INT_MAX}) {
        profile().cash = before;
        // The previous completion drew another kind into the slot, so jump has to be put back.
        profile().ch1 = 0;
        ch().complete(profile(), 1, scene.engine.random());
        EXPECT_EQ(profile().cash, INT_MAX) << before;
    }
}

TEST_F(ChallengesTest, TheLastLevelStaysAndPaysItsRewardAgain) {
    struct Case {
        std::vector<int> rewards;
        std::vector<int> levelsAfter; // the level after each completion
        std::vector<int> paid;
    };
    // In the first case the first completion pays 40 and moves to level 1. That is the last
    // reward, so the second and third both pay 90 and stay there. Only the reward lists are
    // replaced, so it is their length that sets the last level.
    const Case cases[] = {
        {{40, 90}, {1, 1, 1}, {40, 90, 90}},
        {{40}, {0, 0, 0}, {40, 40, 40}},
        {{5, 6, 7}, {1, 2, 2}, {5, 6, 7}},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < challenges::kKinds; ++kind) {
            // Giving all kinds the same rewards makes the expected payments independent of the
            // kind that slot 2 holds.
            scene.tables.get()->*kRewardLists[kind] = c.rewards;
            *challenges::level(profile(), kind) = 0;
        }
        for (std::size_t i = 0; i < c.paid.size(); ++i) {
            // Read before completing, because the call overwrites the slot with the newly drawn
            // kind.
            const int kind = profile().ch2;
            const int before = profile().cash;
            ch().complete(profile(), 2, scene.engine.random());
            EXPECT_EQ(profile().cash - before, c.paid[i]) << "completion " << i;
            EXPECT_EQ(*challenges::level(profile(), kind), c.levelsAfter[i]) << "completion " << i;
            // Put the same kind back so the next completion continues its levels.
            profile().ch2 = kind;
        }
    }
}

TEST_F(ChallengesTest, ADamagedLevelReadsAsTheNearestOne) {
    // Beyond the end of the list, so the text must use the last target; the negative level below
    // must use the first.
    profile().unlocked0 = 99;
    EXPECT_EQ(ch().description(profile(), 0),
              "JUMP AT LEAST " + std::to_string(game::challengetables::kJumpX.back()) + "m");
    profile().unlocked0 = -4;
    EXPECT_EQ(ch().description(profile(), 0),
              "JUMP AT LEAST " + std::to_string(game::challengetables::kJumpX.front()) + "m");
    const int before = profile().cash;
    // The level is brought into range before it is used and raised: -4 counts as 0, pays the first
    // reward and becomes 1, not -3.
    ch().complete(profile(), 1, scene.engine.random());
    EXPECT_EQ(profile().cash - before, game::challengetables::kJumpCX[0]);
    EXPECT_EQ(profile().unlocked0, 1);
}

TEST_F(ChallengesTest, NewKindsAreUniformOverTheSixFreeOnes) {
    // A fixed seed makes the draws, and so the counts below, the same on each run.
    engine::Random random(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 6000; ++i) {
        // Completing changes slot 1, so the three kinds are set again each round. With 4, 0 and 8
        // taken, the free ones are 1, 2, 3, 5, 6 and 7.
        profile().ch1 = 4;
        profile().ch2 = 0;
        profile().ch3 = 8;
        ch().complete(profile(), 1, random);
        ++drawn[profile().ch1];
    }
    ASSERT_EQ(drawn.size(), 6u);
    for (const auto& [kind, count] : drawn) {
        EXPECT_TRUE(kind != 4 && kind != 0 && kind != 8) << kind;
        // 6000 draws over six kinds give 1000 each on average, with a standard deviation of about
        // 29, so a margin of 150 is more than five deviations.
        EXPECT_NEAR(count, 1000, 150) << kind;
    }
}

TEST_F(ChallengesTest, TheTablesClimbAndGiveEveryLevelATarget) {
    for (int kind = 0; kind < challenges::kKinds; ++kind) {
        const auto& targets = ch().targets(kind);
        const auto& rewards = ch().rewards(kind);
        // Comparing addresses proves that the accessor returns this kind's own list; equal
        // contents could also come from a copy or another kind.
        EXPECT_EQ(&targets, &(scene.tables.get()->*kTargetLists[kind])) << kind;
        EXPECT_EQ(&rewards, &(scene.tables.get()->*kRewardLists[kind])) << kind;
        EXPECT_FALSE(rewards.empty()) << kind;
        // Levels stop at the last reward, so each reward needs a target at the same index. Spare
        // targets at the end do no harm.
        EXPECT_GE(targets.size(), rewards.size()) << kind;
        // A target never drops; some stay put for a few levels while the reward still grows.
        for (std::size_t i = 1; i < targets.size(); ++i) EXPECT_GE(targets[i], targets[i - 1]) << kind;
        EXPECT_GT(rewards.back(), rewards.front()) << kind;
        for (std::size_t i = 1; i < rewards.size(); ++i) EXPECT_GE(rewards[i], rewards[i - 1]) << kind;
    }
}

TEST(SetupChallengeTest, AFreshProfileShowsJumpCoinsAndBoostsAtTheirFirstLevel) {
    testsupport::ChallengeScene scene;
    engine::Ref<game::setupChallenge> setup;
    // Runs inside load(), after the profile and the tables have been created, which is why the
    // lookup of "challenges" can succeed here.
    scene.build = [&](engine::Engine& e) {
        auto& panel = e.createObject("ChallengePanel");
        auto& s = panel.addComponent<game::setupChallenge>();
        s.titles = scene.texts(panel, "title");
        s.descriptions = scene.texts(panel, "description");
        s.costs = scene.texts(panel, "cost");
        s.ch = *e.find("challenges")->getComponent<challenges>();
        // Closed while the scene is being built, so the texts checked below come from opening the
        // panel after the load.
        panel.setActive(false);
        setup = s;
    };
    scene.load();
    setup->gameObject().setActive(true);
    namespace t = game::challengetables;
    EXPECT_EQ(setup->titles[0]->text(), "JUMP CHALLENGE");
    EXPECT_EQ(setup->descriptions[0]->text(), "JUMP AT LEAST " + std::to_string(t::kJumpX[0]) + "m");
    EXPECT_EQ(setup->costs[0]->text(), std::to_string(t::kJumpCX[0]));
    EXPECT_EQ(setup->titles[1]->text(), "COINS CHALLENGE");
    EXPECT_EQ(setup->descriptions[1]->text(), "COLLECT AT LEAST " + std::to_string(t::kCoinsX[0]) + " COINS");
    EXPECT_EQ(setup->costs[1]->text(), std::to_string(t::kCoinsCX[0]));
    EXPECT_EQ(setup->titles[2]->text(), "BOOSTS CHALLENGE");
    EXPECT_EQ(setup->descriptions[2]->text(),
              "COLLECT AT LEAST " + std::to_string(t::kBoostsX[0]) + " BOOSTS");
    EXPECT_EQ(setup->costs[2]->text(), std::to_string(t::kBoostsCX[0]));

    // Reopened after a change, it shows the profile as it is now.
    setup->gameObject().setActive(false);
    // Changed while the panel is closed. Level 2 selects the third target, so the text must use
    // kRingsX[2].
    scene.profile().ch3 = 3;
    scene.profile().unlocked3 = 2;
    setup->gameObject().setActive(true);
    EXPECT_EQ(setup->titles[2]->text(), "RIMS CHALLENGE");
    EXPECT_EQ(setup->descriptions[2]->text(),
              "JUMP THROUGH AT LEAST " + std::to_string(t::kRingsX[2]) + " RIMS");
}

} // namespace
