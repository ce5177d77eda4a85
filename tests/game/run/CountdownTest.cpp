/*
 * Steps a hero rig through the three-second start countdown and checks text, sound and hero state
 * along the way. The countdown gives the hero back its control shortly before the end, while input
 * stays blocked until the timer reaches three. Sounds are read as a bit mask and filtered to the
 * countdown's own two bits.
 */
#include "HeroRig.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using testrig::HeroRig;

constexpr int kBeep = 64;
constexpr int kStart = 128;
// The countdown's own sources; the hero's hit sounds may sound beside them once the ramp push runs.
constexpr int kCountdownSounds = kBeep | kStart;

TEST(Countdown, ShowsThreeTwoOneWithABeepEachWakesTheHeroAndEndsOnTheFrameItReachesThree) {
    HeroRig rig;
    // Control and smoke start switched off, so finding them on later shows that the countdown did
    // it.
    rig.control->setEnabled(false);
    rig.smoke->setEnabled(false);
    rig.countdown->setEnabled(true);
    struct Frame {
        int index; // frames of 1/16 s since the countdown was enabled
        const char* text;
        int sounding;
        bool heroOn;
        bool running;
    };
    // 3 - timer <= 0.6 first holds at 2.4375 s (frame 39); timer reaches 3 on frame 48.
    const Frame expected[] = {
        {1, "3", kBeep, false, true},  {2, "3", 0, false, true},      {15, "3", 0, false, true},
        {16, "2", kBeep, false, true}, {17, "2", 0, false, true},     {31, "2", 0, false, true},
        {32, "1", kBeep, false, true}, {38, "1", 0, false, true},     {39, "1", 0, true, true},
        {47, "1", 0, true, true},      {48, "", kStart, true, false}, {49, "", 0, true, false},
    };
    int frame = 0;
    for (const Frame& f : expected) {
        // Rows must stand in rising frame order, since time only moves forward. A step of 1/16 s
        // is exact in binary, so whole seconds fall exactly on frames 16, 32 and 48.
        while (frame < f.index) {
            rig.frames(1, 0.0625f);
            ++frame;
        }
        SCOPED_TRACE("frame " + std::to_string(f.index));
        EXPECT_EQ(rig.countdownText->text(), f.text);
        EXPECT_EQ(rig.sounding() & kCountdownSounds, f.sounding);
        EXPECT_EQ(rig.control->enabled(), f.heroOn);
        EXPECT_EQ(rig.countdown->enabled(), f.running);
    }
    EXPECT_FLOAT_EQ(rig.countdown->timer, 0.0f);
    EXPECT_TRUE(rig.smoke->enabled()) << "the countdown starts the hero's smoke with the hero";
}

TEST(Countdown, ASecondCountdownBeepsAgain) {
    HeroRig rig;
    rig.countdown->setEnabled(true);
    // 24 frames of 0.125 s make exactly the 3 s that end the first countdown.
    rig.frames(24, 0.125f);
    ASSERT_FALSE(rig.countdown->enabled());
    rig.countdown->setEnabled(true);
    rig.frames(1, 0.125f);
    EXPECT_EQ(rig.sounding() & kCountdownSounds, kBeep);
    EXPECT_EQ(rig.countdownText->text(), "3");
}

TEST(Countdown, TheHeroStartsDownTheRampWhileInputIsStillBlocked) {
    HeroRig rig;
    rig.control->setEnabled(false);
    rig.press(true);
    rig.countdown->setEnabled(true);
    rig.frames(22, 0.125f); // 2.75 s
    EXPECT_TRUE(rig.control->enabled());
    EXPECT_GT(rig.body->velocity().x, 0.0f) << "the ramp push runs";
    EXPECT_TRUE(rig.partBody->freezeRotation()) << "the held press is ignored";
    EXPECT_FLOAT_EQ(rig.bar->value(), 100.0f);
    // 25 frames now make 3.125 s, just past the end, with the press held throughout.
    rig.frames(3, 0.125f);
    EXPECT_FALSE(rig.countdown->enabled());
    EXPECT_FALSE(rig.partBody->freezeRotation()) << "the press acts once the countdown is over";
}

} // namespace
