/*
 * Runs the hero controller through whole engine frames on a HeroRig and checks what it measures,
 * pushes, shows and plays, and how it ends a jump. A typical test builds a new rig, leaves the
 * ramp phase with offRamp(), sets position, speed, energy or the space key, runs frames and reads
 * the result. Power-up levels are static in ScoreManager and outlive a rig. Thrust and energy act
 * per physics step, not per frame, so those tests count the steps that really ran.
 */
#include "HeroRig.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::GiraffeControlProbe;
using game::ScoreManager;
using testrig::HeroRig;

// The expected values fit floor((x - 10.5) / 10) for distance and y + 5.5 for height, both local
// to the group, which itself sits at (100, 50). So x 20.5 gives 1, and x 10.49 gives -1, which is
// held at 0 until the hero has reached 1. In the sixth row -102 stops at -30.
TEST(HeroMeasures, DistanceKeepsItsFloorsAndAltitudeItsMaximum) {
    HeroRig rig;
    rig.offRamp();
    struct Row {
        float x;
        float y;
        int distance;
        float current;
        float highest;
    };
    // Rows run in order: the floor drops from 0 to -30 once the hero has reached 1 m.
    for (const Row& r : {Row{15.0f, 0.0f, 0, 5.5f, 5.5f}, Row{10.49f, 2.0f, 0, 7.5f, 7.5f},
                         Row{-500.0f, 0.0f, 0, 5.5f, 7.5f}, Row{20.5f, -3.0f, 1, 2.5f, 7.5f},
                         Row{10.49f, 0.0f, -1, 5.5f, 7.5f}, Row{-1000.0f, 1.0f, -30, 6.5f, 7.5f},
                         Row{40.5f, 10.0f, 3, 15.5f, 15.5f}}) {
        rig.place(r.x, r.y);
        rig.frames(1);
        SCOPED_TRACE("x " + std::to_string(r.x));
        EXPECT_EQ(ScoreManager::distance, r.distance);
        EXPECT_FLOAT_EQ(ScoreManager::currentAltitude, r.current);
        EXPECT_FLOAT_EQ(ScoreManager::altitude, r.highest);
    }
}

TEST(HeroMeasures, AKinematicBodyIsNotMeasured) {
    HeroRig rig;
    rig.offRamp();
    rig.place(30.5f, 0.0f);
    rig.frames(1);
    ASSERT_EQ(ScoreManager::distance, 2);
    // The body now moves to where it would read 7 and 25.5, so unchanged values show that
    // measuring stopped.
    rig.body->setKinematic(true);
    rig.place(80.5f, 20.0f);
    rig.frames(3);
    EXPECT_EQ(ScoreManager::distance, 2);
    EXPECT_FLOAT_EQ(ScoreManager::currentAltitude, 5.5f);
}

TEST(HeroMeasures, AirtimeRunsOnlyWhileOffTheGround) {
    HeroRig rig;
    rig.offRamp();
    const float before = GiraffeControlProbe::airtime(*rig.control).seconds();
    rig.frames(8);
    EXPECT_FLOAT_EQ(GiraffeControlProbe::airtime(*rig.control).seconds() - before, 8 * HeroRig::kFrame);
    // The rig builds no ground to touch, so the landing is reported by hand.
    GiraffeControlProbe::airtime(*rig.control).land();
    const float landed = GiraffeControlProbe::airtime(*rig.control).seconds();
    rig.frames(8);
    EXPECT_FLOAT_EQ(GiraffeControlProbe::airtime(*rig.control).seconds(), landed);
}

TEST(HeroMeasures, AltitudeMeterShowsAboveItsThreshold) {
    HeroRig rig;
    rig.offRamp();
    // With 5.5 added to y the heights are 1.0, 1.5 and -0.5: the meter is still hidden at 1.0 and
    // shown at 1.5. The last row checks that it hides again.
    for (auto [y, shown] : {std::pair{-4.5f, false}, std::pair{-4.0f, true}, std::pair{-6.0f, false}}) {
        rig.place(20.0f, y);
        rig.frames(2); // the meter reads the height measured in the frame before
        EXPECT_EQ(rig.altitudeMeter->activeSelf(), shown) << "y " << y;
    }
}

// Speed gained over the steps that ran, against the thrust the level should give.
TEST(HeroThrust, ForceFollowsTheStrongerThrustLevel) {
    struct Case {
        int level;
        float multiplier;
    };
    for (const Case& c : {Case{0, 1.0f}, Case{1, 1.2f}, Case{2, 1.3f}, Case{3, 0.0f}, Case{-1, 0.0f}}) {
        SCOPED_TRACE("bought4 " + std::to_string(c.level));
        HeroRig rig;
        // This has to follow the rig's construction, which sets both levels back to 0. Levels
        // outside 0 to 2 are expected to give no thrust at all, not that of the nearest valid
        // level.
        HeroRig::setPowerups(c.level, 0);
        rig.offRamp();
        rig.press(true);
        const int before = rig.steps->steps;
        rig.frames(6);
        const int steps = rig.steps->steps - before;
        // With no step run, the expected speed would be 0 and any level would pass.
        ASSERT_GT(steps, 0);
        const float expected =
            rig.control->forceSpeed * c.multiplier * steps * engine::Time::kFixedDeltaTime / rig.body->mass();
        EXPECT_NEAR(rig.body->velocity().x, expected, 1e-3f * (1.0f + expected));
        EXPECT_NEAR(rig.body->velocity().y, 0.0f, 1e-4f);
    }
}

// Angles outside the range are wrapped first: -30 reads as 330 and turns counter-clockwise, while
// -450 reads as 270, which is not above 270 and so turns clockwise.
TEST(HeroThrust, OnTheGroundThrustRightsTheHeroTowardsLevel) {
    struct Case {
        float rotation;
        bool counterClockwise;
    };
    // Read in 0..360: above 270 turns counter-clockwise, anything else clockwise.
    for (const Case& c : {Case{300.0f, true}, Case{-30.0f, true}, Case{10.0f, false}, Case{200.0f, false},
                          Case{270.0f, false}, Case{-450.0f, false}}) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation));
        HeroRig rig;
        rig.offRamp();
        rig.control->torqueImpulse = 0.5f; // one step's turn stays small
        rig.main->transform().setLocalRotation(c.rotation);
        rig.frames(2);
        GiraffeControlProbe::airtime(*rig.control).land();
        rig.press(true);
        // The turn is applied in a physics step and a single frame is not sure to contain one, so
        // frames run until a step has happened.
        const int before = rig.steps->steps;
        while (rig.steps->steps == before) rig.frames(1);
        EXPECT_EQ(rig.body->angularVelocity() > 0.0f, c.counterClockwise);
        // Zero spin would satisfy the clockwise cases above, so a missing turn has to be ruled out
        // separately.
        EXPECT_NE(rig.body->angularVelocity(), 0.0f);
    }
}

// Each physics step under thrust takes its cost from the bar: 8 steps from 100 leave 99.2 at level
// 0 and 99.44 at level 2. Levels outside 0 to 2 cost nothing.
TEST(HeroThrust, EnergyCostFollowsTheEnergySavingLevel) {
    struct Case {
        int level;
        float cost;
    };
    for (const Case& c : {Case{0, 0.1f}, Case{1, 0.085f}, Case{2, 0.07f}, Case{3, 0.0f}, Case{-2, 0.0f}}) {
        SCOPED_TRACE("bought1 " + std::to_string(c.level));
        HeroRig rig;
        HeroRig::setPowerups(0, c.level);
        rig.offRamp();
        rig.press(true);
        const int before = rig.steps->steps;
        rig.frames(10);
        const int steps = rig.steps->steps - before;
        EXPECT_NEAR(rig.bar->value(), 100.0f - steps * c.cost, 1e-3f);
    }
}

TEST(HeroThrust, ThePressWaitsForTheCountdownAndThenThrustsOnTheNextStep) {
    HeroRig rig;
    rig.offRamp();
    rig.countdown->timer = 1.0f; // a countdown in progress (the component itself stays off)
    rig.press(true);
    rig.frames(10);
    EXPECT_FLOAT_EQ(rig.body->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(rig.bar->value(), 100.0f);
    EXPECT_FALSE(rig.main->child(0).activeSelf()) << "no fire while input is blocked";

    // Space is still held from before, so thrust must start without a new press.
    rig.countdown->timer = 0.0f;
    rig.frames(2);
    EXPECT_GT(rig.body->velocity().x, 0.0f);
    EXPECT_LT(rig.bar->value(), 100.0f);
}

// Each step multiplies the push by 1.035, so 8 steps raise it by about 32 percent. The leg's
// frozen rotation marks the ramp phase: the rig starts with it frozen, and offRamp() does no more
// than unfreeze it.
TEST(HeroRamp, PushGrowsEveryStepUntilAPressOrTheEndOfTheRampReleasesTheParts) {
    HeroRig rig;
    const int before = rig.steps->steps;
    const float speedBefore = rig.control->rampSpeed;
    rig.frames(10);
    const int steps = rig.steps->steps - before;
    EXPECT_NEAR(rig.control->rampSpeed, speedBefore * std::pow(1.035f, float(steps)), 1e-3f);
    EXPECT_GT(rig.body->velocity().x, 0.0f);
    EXPECT_TRUE(rig.partBody->freezeRotation());

    rig.press(true);
    rig.frames(1);
    EXPECT_FALSE(rig.partBody->freezeRotation()) << "thrusting ends the ramp phase";
    const float after = rig.control->rampSpeed;
    rig.frames(10);
    EXPECT_FLOAT_EQ(rig.control->rampSpeed, after);
}

TEST(HeroRamp, PassingTheEndOfTheRampReleasesTheParts) {
    HeroRig rig;
    rig.place(8.9f, 0.0f);
    rig.frames(1);
    EXPECT_TRUE(rig.partBody->freezeRotation());
    rig.place(9.1f, 0.0f);
    rig.frames(1);
    EXPECT_FALSE(rig.partBody->freezeRotation());
}

TEST(HeroRamp, PartsGlideWhenLetGoAndFloatWhileThrusting) {
    HeroRig rig;
    rig.offRamp();
    rig.frames(2);
    EXPECT_FLOAT_EQ(rig.partBody->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rig.body->gravityScale(), 0.0f) << "the main body's own gravity is left alone";
    rig.press(true);
    rig.frames(2);
    EXPECT_FLOAT_EQ(rig.partBody->gravityScale(), 0.0f);
}

TEST(HeroFeedback, FireSmokeButtonAndLoopFollowThePress) {
    HeroRig rig;
    rig.offRamp();
    // Children are looked up by their creation order in the rig, fire 0, smoke 1, arrows 2, so a
    // child added ahead of them would shift these indexes.
    engine::GameObject& fire = rig.main->child(0);
    engine::GameObject& arrows = rig.main->child(2);
    EXPECT_FALSE(fire.activeSelf()) << "the fire starts hidden";

    rig.press(true);
    rig.frames(1);
    EXPECT_TRUE(fire.activeSelf());
    EXPECT_TRUE(arrows.activeSelf());
    EXPECT_TRUE(rig.btnFire->activeSelf());
    EXPECT_EQ(rig.btnFireImage->color(), engine::Color::rgb(255, 255, 255, 50));
    EXPECT_FLOAT_EQ(rig.smoke->emissionRate(), 20.0f);
    EXPECT_TRUE(rig.sound(game::SoundSlot::Thrust)->isPlaying());

    rig.press(false);
    rig.frames(1);
    EXPECT_FALSE(fire.activeSelf());
    EXPECT_TRUE(arrows.activeSelf());
    EXPECT_TRUE(rig.btnFire->activeSelf());
    EXPECT_EQ(rig.btnFireImage->color(), engine::Color::white());
    EXPECT_FLOAT_EQ(rig.smoke->emissionRate(), 0.0f);
    EXPECT_TRUE(rig.control->firstTime) << "letting go with a bar below full re-arms the ground jump";

    rig.bar->setValue(0.0f);
    rig.body->setVelocity({5.0f, 0.0f}); // keep moving so the jump does not end
    rig.frames(1);
    EXPECT_FALSE(arrows.activeSelf());
    EXPECT_FALSE(rig.btnFire->activeSelf());
}

// The hint needs energy below 10, as 9.9 shows it and 10.0 does not; the speed limit lies between
// 0.1 and 0.3.
TEST(HeroFeedback, RestHintShowsOnlyAtRestWithALittleEnergyAndNoPress) {
    struct Case {
        float energy;
        float speed;
        bool pressed;
        bool shown;
    };
    for (const Case& c :
         {Case{5.0f, 0.0f, false, true}, Case{9.9f, 0.1f, false, true}, Case{10.0f, 0.0f, false, false},
          Case{5.0f, 0.3f, false, false}, Case{50.0f, 0.0f, false, false}}) {
        SCOPED_TRACE("energy " + std::to_string(c.energy) + " speed " + std::to_string(c.speed));
        HeroRig rig;
        rig.offRamp();
        rig.press(c.pressed);
        rig.bar->setValue(c.energy);
        rig.body->setVelocity({c.speed, 0.0f});
        rig.frames(1);
        EXPECT_EQ(rig.holder->activeSelf(), c.shown);
    }
}

// A change of exactly 6.0 still plays the small hit, and 1.9 is too little to be heard. The whole
// mix is compared, so another slot starting in that frame would also fail the row.
TEST(HeroSounds, SpeedJumpsPlayTheSmallOrTheBigHitOutsideABoost) {
    struct Case {
        float jump;
        bool boost;
        int sounding;
    };
    constexpr int small = 1 << 8;
    constexpr int big = 1 << 5;
    for (const Case& c : {Case{1.9f, false, 0}, Case{2.5f, false, small}, Case{6.0f, false, small},
                          Case{6.5f, false, big}, Case{6.5f, true, 0}, Case{3.0f, true, 0}}) {
        SCOPED_TRACE("jump " + std::to_string(c.jump) + (c.boost ? " in a boost" : ""));
        HeroRig rig;
        rig.offRamp();
        rig.control->boost = c.boost;
        rig.body->setVelocity({c.jump, 0.0f});
        rig.frames(1);
        EXPECT_EQ(rig.sounding(), c.sounding);
    }
}

// The controller clears the flag by itself: 12 frames stay under 0.2 s and the 13th goes past it.
TEST(HeroSounds, ABoostSilencesHitsForAFifthOfASecondOnly) {
    HeroRig rig;
    rig.offRamp();
    rig.control->boost = true;
    rig.frames(12); // 0.1875 s
    EXPECT_TRUE(rig.control->boost);
    rig.frames(1); // 0.203 s
    EXPECT_FALSE(rig.control->boost);
    rig.body->setVelocity({7.0f, 0.0f});
    rig.frames(1);
    EXPECT_EQ(rig.sounding(), 1 << 5);
}

// Thirty frames are only 0.47 s, so the first part shows that resting with energy left does not
// end the jump at once; it says nothing about longer rests.
TEST(HeroEnd, RestingWithEnergyLeftOrMovingWithAnEmptyBarGoesOn) {
    HeroRig rig;
    rig.offRamp();
    rig.bar->setValue(5.0f);
    rig.frames(30);
    EXPECT_TRUE(rig.control->enabled());
    rig.bar->setValue(0.0f);
    rig.body->setVelocity({0.5f, 0.0f});
    rig.frames(30);
    EXPECT_TRUE(rig.control->enabled());
    EXPECT_FALSE(rig.endManager->activeSelf());

    // The bar is still empty and the speed is now 0, so only the kinematic body holds the end
    // back.
    rig.body->setKinematic(true);
    rig.body->setVelocity({0.0f, 0.0f});
    rig.frames(30);
    EXPECT_TRUE(rig.control->enabled()) << "a kinematic body never ends the jump";
}

// The setup makes the later resets visible: before the end, rampSpeed has grown above
// tempRampSpeed, hitNull is set and the thrust loop has been playing.
TEST(HeroEnd, AtRestWithAnEmptyBarTheJumpEndsOnceAndHandsOver) {
    HeroRig rig;
    rig.control->forceSpeed = 10.0f; // gentle, so stopping the body afterwards is no hard hit
    rig.frames(10);                  // the ramp push raises rampSpeed
    rig.offRamp();
    rig.place(40.5f, 0.0f);
    rig.frames(2);
    ASSERT_TRUE(GiraffeControlProbe::hitNull(*rig.control));
    ASSERT_GT(rig.control->rampSpeed, GiraffeControlProbe::tempRampSpeed(*rig.control));
    rig.press(true);
    rig.frames(1);
    ASSERT_TRUE(rig.sound(game::SoundSlot::Thrust)->isPlaying());
    rig.press(false);
    int ended = 0;
    bool shownFirst = false;
    // The listener records the state at the moment of the signal, because checks made after the
    // frame could not tell the order of events.
    const engine::Connection listener = rig.control->jumpEnded.connect([&] {
        ++ended;
        shownFirst = rig.endManager->activeSelf() && !rig.control->enabled();
    });
    rig.bar->setValue(0.0f);
    rig.body->setVelocity({0.0f, 0.0f});
    rig.frames(1);

    EXPECT_EQ(ended, 1) << "the end is told once";
    EXPECT_TRUE(shownFirst) << "after the end manager is up and the controller is off";
    EXPECT_FALSE(rig.control->enabled());
    EXPECT_FALSE(rig.follow->enabled());
    EXPECT_TRUE(rig.endManager->activeSelf());
    EXPECT_FALSE(GiraffeControlProbe::hitNull(*rig.control));
    EXPECT_EQ(rig.statusText->text(), "");
    EXPECT_FLOAT_EQ(rig.control->rampSpeed, GiraffeControlProbe::tempRampSpeed(*rig.control));
    EXPECT_FLOAT_EQ(rig.partBody->gravityScale(), 1.0f);
    EXPECT_FLOAT_EQ(rig.smoke->emissionRate(), 0.0f);
    EXPECT_FALSE(rig.sound(game::SoundSlot::Thrust)->isPlaying());
    // Exact equality also rules out a hit sound from stopping the body and a thrust loop still in
    // the mix.
    EXPECT_EQ(rig.sounding(), 1 << 4) << "only the end sound, once";
    EXPECT_EQ(ScoreManager::distance, 3);
    EXPECT_EQ(rig.profile->sumd, 3) << "the jump was booked into the profile";

    // Hiding the end manager by hand lets the next 30 frames show that nothing brings it back.
    rig.endManager->setActive(false);
    rig.frames(30);
    EXPECT_FALSE(rig.endManager->activeSelf());
    EXPECT_EQ(rig.sounding(), 0);
    EXPECT_EQ(ended, 1);
}

} // namespace
