/*
 * Feeds JumpEnd hand-made hero states, one per time step, and checks when it calls the jump over.
 * A still hero with energy is Rested after an unbroken wait, a stopped hero with an empty bar is
 * Spent at once, and otherwise the verdict is Going. The wait is kept inside JumpEnd, so the order
 * of updates matters.
 */
#include "game/run/JumpEnd.hpp"

#include <gtest/gtest.h>

namespace {

using game::JumpEnd;
using Verdict = JumpEnd::Verdict;

constexpr float kRestEnd = 4.0f;
constexpr float kStep = 0.25f; // exact in binary, so the waits add up without rounding

// The base state that the tests alter. Its speed of 0.1 is still enough for the wait but too fast
// for the empty-bar end, which comes at 0.04 and not at 0.05.
JumpEnd::Hero lyingStill() {
    JumpEnd::Hero h;
    h.flying = true;
    h.speed = 0.1f;
    h.energy = 40.0f;
    return h;
}

TEST(JumpEnd, AHeroLyingStillWithEnergyEndsAfterTheWholeWait) {
    JumpEnd end;
    int steps = 0;
    Verdict v = Verdict::Going;
    // The cap of 100 keeps the loop from hanging if the verdict never comes.
    while (v == Verdict::Going && steps < 100) {
        v = end.update(lyingStill(), kRestEnd, kStep);
        ++steps;
        if (v == Verdict::Going) {
            EXPECT_TRUE(end.waiting());
        }
    }
    EXPECT_EQ(v, Verdict::Rested);
    EXPECT_EQ(steps, 16) << "four seconds of quarter-second frames";
}

// Seconds are rounded up: after 1.25 of 4 s, 2.75 are left and show as 3. The rows share one
// running wait, so their times must rise.
TEST(JumpEnd, TheCountdownShowsWholeSecondsLeftAndNeverZero) {
    JumpEnd end;
    const struct {
        float after;
        int left;
    } rows[] = {{0.25f, 4}, {1.0f, 3}, {1.25f, 3}, {3.0f, 1}, {3.75f, 1}};
    float waited = 0.0f;
    for (const auto& r : rows) {
        while (waited < r.after) {
            end.update(lyingStill(), kRestEnd, kStep);
            waited += kStep;
        }
        EXPECT_EQ(end.secondsLeft(kRestEnd), r.left) << "after " << r.after << " s";
    }
}

TEST(JumpEnd, AnythingButLyingStillWithEnergyStartsTheWaitAgain) {
    const struct {
        const char* what;
        void (*change)(JumpEnd::Hero&);
    } cases[] = {
        {"a press", [](JumpEnd::Hero& h) { h.pressing = true; }},
        {"moving", [](JumpEnd::Hero& h) { h.speed = JumpEnd::kStillSpeed; }},
        {"on the ramp", [](JumpEnd::Hero& h) { h.onRamp = true; }},
        {"the start countdown", [](JumpEnd::Hero& h) { h.countingDown = true; }},
        {"a kinematic body", [](JumpEnd::Hero& h) { h.flying = false; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        JumpEnd end;
        // Twelve steps are 3 s, so without a restart the hero would be Rested after four more
        // steps instead of sixteen.
        for (int i = 0; i < 12; ++i) ASSERT_EQ(end.update(lyingStill(), kRestEnd, kStep), Verdict::Going);
        JumpEnd::Hero other = lyingStill();
        k.change(other);
        EXPECT_EQ(end.update(other, kRestEnd, kStep), Verdict::Going);
        EXPECT_FALSE(end.waiting());
        EXPECT_EQ(end.restingFor(), 0.0f);
        // The whole wait again, not the rest of the old one.
        for (int i = 0; i < 15; ++i) ASSERT_EQ(end.update(lyingStill(), kRestEnd, kStep), Verdict::Going);
        EXPECT_EQ(end.update(lyingStill(), kRestEnd, kStep), Verdict::Rested);
    }
}

TEST(JumpEnd, AStoppedHeroWithTheBarEmptyEndsAtOnceAndLeavesTheWaitAlone) {
    JumpEnd end;
    // Four steps build up 1 s of waiting, which the Spent verdict must leave as it is.
    for (int i = 0; i < 4; ++i) end.update(lyingStill(), kRestEnd, kStep);
    JumpEnd::Hero spent = lyingStill();
    spent.energy = 0.0f;
    spent.speed = 0.04f;
    EXPECT_EQ(end.update(spent, kRestEnd, kStep), Verdict::Spent);
    EXPECT_EQ(end.restingFor(), 1.0f);

    spent.speed = 0.05f;
    EXPECT_EQ(end.update(spent, kRestEnd, kStep), Verdict::Going) << "still sliding";
    EXPECT_FALSE(end.waiting()) << "no wait without energy";
    spent.speed = 0.0f;
    spent.flying = false;
    EXPECT_EQ(end.update(spent, kRestEnd, kStep), Verdict::Going) << "a body held by the ramp start";
}

} // namespace
