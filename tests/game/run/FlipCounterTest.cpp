/*
 * Feeds headings in degrees to FlipCounter and checks how it gathers them into flips. The counter
 * keeps the previous heading, the degrees gathered so far and the current direction; a step
 * against that direction reverses it and empties the gathered degrees. Once 360 is reached it
 * reports a front flip when turning clockwise and a back flip otherwise, then starts again from 0.
 * The table tests set this state by hand, and the last test drives the same logic through a
 * turning hero.
 */
#include "game/run/FlipCounter.hpp"

#include "HeroRig.hpp"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using game::FlipCounter;
using game::ScoreManager;

// Drives a counter by hand and keeps the totals its flips add up to.
class FlipCounterTable : public testing::Test {
protected:
    // Replaces the counter with one in a chosen state, so a case can begin in mid-turn, and clears
    // the tallies, which would otherwise add up over the cases of one test.
    void start(float p, float c, bool clockwise) {
        counter = FlipCounter(p, c, clockwise);
        front = 0;
        back = 0;
    }
    void heading(float n) {
        // A heading yields at most one flip, which the counter reports once in its return value
        // and does not keep, so it has to be tallied here.
        switch (counter.heading(n)) {
        case FlipCounter::Flip::Front:
            ++front;
            break;
        case FlipCounter::Flip::Back:
            ++back;
            break;
        case FlipCounter::Flip::None:
            break;
        }
    }
    float p() const { return counter.previous(); }
    float c() const { return counter.gathered(); }
    bool clockwise() const { return counter.clockwise(); }

    FlipCounter counter;
    int front = 0;
    int back = 0;
};

TEST_F(FlipCounterTable, FollowsTheWorkedSequenceRowByRow) {
    struct Row {
        float n;
        float c;
        float p;
        bool clockwise;
        int front;
        int back;
    };
    // The step from 300 to 20 crosses 360 and is worth 80, so 300 + 80 = 380 completes a front
    // flip; the 20 left over are dropped, not carried on. Going to 10 then reverses the direction,
    // 10 to 350 crosses 0 and gathers 20, and 355 reverses again.
    start(0.0f, 0.0f, true);
    for (const Row& r :
         {Row{100, 100, 100, true, 0, 0}, Row{200, 200, 200, true, 0, 0}, Row{300, 300, 300, true, 0, 0},
          Row{20, 0, 20, true, 1, 0}, Row{10, 0, 10, false, 1, 0}, Row{350, 20, 350, false, 1, 0},
          Row{355, 0, 355, true, 1, 0}}) {
        heading(r.n);
        SCOPED_TRACE("heading " + std::to_string(r.n));
        EXPECT_FLOAT_EQ(c(), r.c);
        EXPECT_FLOAT_EQ(p(), r.p);
        EXPECT_EQ(clockwise(), r.clockwise);
        EXPECT_EQ(front, r.front);
        EXPECT_EQ(back, r.back);
    }
}

TEST_F(FlipCounterTable, BoundaryCases) {
    struct Case {
        const char* what;
        float p0;
        float c0;
        bool clockwise0;
        std::vector<float> headings;
        float c;
        float p;
        bool clockwise;
        int front;
        int back;
    };
    // A step across 0 is told from a reversal by its ends: one heading must lie above 270 and the
    // other below 90. That is why 0 to 270 is a clockwise step of 270 while 0 to 271 counts as
    // turning back. The step that reverses is itself not gathered. In the back flip case 350 only
    // switches direction, then 90 + 90 + 90 + 90 gives exactly 360, which is enough for a flip.
    const Case cases[] = {
        {"clockwise across 360 adds the small step", 355, 0, true, {5}, 10, 5, true, 0, 0},
        {"counter-clockwise across 0 adds the small step", 5, 0, false, {355}, 10, 355, false, 0, 0},
        {"a reversal in mid-turn throws the partial turn away",
         0,
         0,
         true,
         {100, 200, 150},
         0,
         150,
         false,
         0,
         0},
        {"after a reversal the new direction counts from there",
         0,
         0,
         true,
         {100, 200, 150, 100},
         50,
         100,
         false,
         0,
         0},
        {"first frame: a heading up to 270 is a clockwise step", 0, 0, true, {270}, 270, 270, true, 0, 0},
        {"first frame: a heading above 270 switches to counter-clockwise",
         0,
         0,
         true,
         {271},
         0,
         271,
         false,
         0,
         0},
        {"a full clockwise turn counts one front flip",
         0,
         0,
         true,
         {90, 180, 270, 359, 10},
         0,
         10,
         true,
         1,
         0},
        {"a full counter-clockwise turn counts one back flip",
         0,
         0,
         true,
         {350, 260, 170, 80, 350},
         0,
         350,
         false,
         0,
         1},
        {"counter-clockwise turning back reverses and does nothing more",
         200,
         40,
         false,
         {210},
         0,
         210,
         true,
         0,
         0},
        {"counter-clockwise jump from above 270 to below 90 is a reversal",
         300,
         40,
         false,
         {10},
         0,
         10,
         true,
         0,
         0},
        {"standing still counts nothing and keeps the direction",
         120,
         30,
         false,
         {120, 120},
         30,
         120,
         false,
         0,
         0},
        {"two full turns count two flips",
         0,
         0,
         true,
         {90, 180, 270, 359, 10, 100, 190, 280, 359, 20},
         0,
         20,
         true,
         2,
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The counter's state runs on through the headings of a case, so the values below describe
        // it after the last one.
        start(k.p0, k.c0, k.clockwise0);
        for (float n : k.headings) heading(n);
        EXPECT_FLOAT_EQ(c(), k.c);
        EXPECT_FLOAT_EQ(p(), k.p);
        EXPECT_EQ(clockwise(), k.clockwise);
        EXPECT_EQ(front, k.front);
        EXPECT_EQ(back, k.back);
    }
}

TEST(FlipCounterHeading, ReadsTheRightAxisClockwiseFromTheXAxis) {
    // Headings grow clockwise, against the usual mathematical angle: an axis at 45 degrees upwards
    // reads 360 - 45 = 315, and one pointing straight down reads 90.
    const struct {
        engine::Vec2 right;
        float heading;
    } cases[] = {{{1.0f, 0.0f}, 0.0f},
                 {{0.0f, -1.0f}, 90.0f},
                 {{-1.0f, 0.0f}, 180.0f},
                 {{0.0f, 1.0f}, 270.0f},
                 {{1.0f, 1.0f}, 315.0f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.right.x) + "," + std::to_string(k.right.y));
        EXPECT_NEAR(FlipCounter::headingOf(k.right), k.heading, 1e-3f);
    }
}

// The counter reads the main body's heading: turning the nose up (counter-clockwise) is a back flip.
TEST(FlipCounterOnTheBody, SpinningTheHeroCountsBackFlipsOneWayAndFrontFlipsTheOther) {
    testrig::HeroRig rig;
    rig.offRamp();
    // Holds the absolute angle across the calls of spin, so the reverse spin goes on from where
    // the first one stopped instead of jumping back to 0.
    float degrees = 0.0f;
    auto spin = [&](float perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            degrees += perFrame;
            rig.main->transform().setLocalRotation(degrees);
            rig.frames(1);
        }
    };
    // 7 degrees a frame never lands on a whole turn, so rounding in the heading cannot move a flip.
    spin(7.0f, 52);
    // The first of the 52 frames goes to reversing the initial clockwise direction, leaving 51 * 7
    // = 357 degrees. The next frame makes it 364 and completes the flip.
    EXPECT_EQ(ScoreManager::backflips, 0) << "the first step only switched the direction";
    spin(7.0f, 1);
    EXPECT_EQ(ScoreManager::backflips, 1);
    spin(7.0f, 52);
    // No frame is lost to a reversal this time, so 52 * 7 = 364 degrees are enough.
    EXPECT_EQ(ScoreManager::backflips, 2);
    spin(-7.0f, 52);
    // Again one frame turns the direction round and 51 gather 357 degrees, so the front flip needs
    // the 53rd frame.
    EXPECT_EQ(ScoreManager::frontflips, 0) << "the reversal threw the partial turn away";
    spin(-7.0f, 1);
    EXPECT_EQ(ScoreManager::frontflips, 1);
    EXPECT_EQ(ScoreManager::backflips, 2);
}

} // namespace
