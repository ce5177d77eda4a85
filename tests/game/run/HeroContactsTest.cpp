/*
 * Places the hero against ground, coins and other objects through ContactField, steps the
 * simulation and reads the outcome from the ScoreManager counters, the body's velocity and the
 * airtime. Most contacts count only once the hero is past the first metre, which hitNull() reports
 * and pastFirstMetre() brings about. Jumping and the start of the airtime do not wait for that
 * mark. The tests build a new field for each case and rely on its counters starting from zero.
 */
#include "ContactField.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vec2;
using game::GiraffeControlProbe;
using game::ScoreManager;
using testrig::ContactField;

// Before the 1 m mark the main body's entries count nothing; past it each kind of contact acts.
TEST(HeroContacts, EntriesActOnlyPastTheFirstMetre) {
    // touch sets up the contact and acted looks for its trace afterwards, so one loop can run such
    // different contacts.
    struct Case {
        const char* what;
        std::function<void(ContactField&)> touch;
        std::function<bool(ContactField&)> acted;
    };
    const Case cases[] = {
        {"ground", [](ContactField& f) { f.ground("ground"); },
         [](ContactField&) { return ScoreManager::hits == 1; }},
        {"hill", [](ContactField& f) { f.ground("hill"); },
         [](ContactField&) { return ScoreManager::hits == 1; }},
        {"coin", [](ContactField& f) { f.coin(f.hero()); },
         [](ContactField&) { return ScoreManager::coins == 1; }},
        {"boost", [](ContactField& f) { f.boost(f.hero()); },
         [](ContactField&) { return ScoreManager::boosts == 1; }},
        {"back wall", [](ContactField& f) { f.backWall(); },
         [](ContactField& f) { return f.rig.body->velocity().x > 50.0f; }},
        {"magnet reach",
         [](ContactField& f) {
             // The coin lies 2 units to the side of the hero, and with bought0 at 1 it is still
             // collected. The switch is set inside touch, after the field has been built.
             ScoreManager::bought0 = 1;
             f.coin(f.hero() + Vec2{2.0f, 0.0f});
         },
         [](ContactField&) { return ScoreManager::coins == 1; }},
        {"rim", [](ContactField& f) { f.flyThroughRim(true, false); },
         [](ContactField&) { return ScoreManager::rims == 1; }},
    };
    for (const Case& c : cases) {
        for (bool past : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (past ? " past 1 m" : " before 1 m"));
            // A new field for each pass matters here: the coin row ends with one coin, which would
            // make the magnet row look fulfilled before anything was touched.
            ContactField f;
            if (past) f.pastFirstMetre();
            ASSERT_EQ(f.hitNull(), past);
            c.touch(f);
            f.steps(10);
            // Checks both halves of the rule at once: the contact must act past the mark and must
            // leave no trace before it.
            EXPECT_EQ(c.acted(f), past);
        }
    }
}

TEST(HeroLanding, LandingCountsAHitStopsTheAirtimeAndKeepsTheLongest) {
    ContactField f;
    f.pastFirstMetre();
    f.ground("ground");
    // Disarmed by hand so that the check below can tell that the landing armed it.
    f.rig.control->firstTime = false;
    game::Airtime& air = GiraffeControlProbe::airtime(*f.rig.control);
    air = game::Airtime(); // a flight of 1.5 s so far
    air.tick(1.5f);
    // Set below the 1.5 s of the flight, so the landing has a record to raise.
    ScoreManager::longestair = 1.0f;
    f.steps(1);
    EXPECT_EQ(ScoreManager::hits, 1);
    // The kept time is exactly the 1.5 s put in, so the step in which the hero lands adds nothing
    // to the flight.
    EXPECT_FLOAT_EQ(ScoreManager::longestair, 1.5f);
    EXPECT_FALSE(GiraffeControlProbe::airtime(*f.rig.control).flying());
    EXPECT_TRUE(f.rig.control->firstTime) << "a landing arms the jump";

    f.steps(10);
    EXPECT_EQ(GiraffeControlProbe::airtime(*f.rig.control).seconds(), 0.0f) << "no airtime on the ground";
    EXPECT_EQ(ScoreManager::hits, 1) << "staying on the ground is one hit";

    // Sends the hero up off the ground, which starts a new flight from 0.
    f.rig.body->setVelocity({0.0f, 5.0f});
    f.steps(10);
    EXPECT_TRUE(GiraffeControlProbe::airtime(*f.rig.control).flying());
    const float shortFlight = GiraffeControlProbe::airtime(*f.rig.control).seconds();
    EXPECT_GT(shortFlight, 0.1f);

    // Brings it down again for the second landing. This flight lasted far less than 1.5 s, so it
    // counts as a hit but leaves the record as it is.
    f.rig.body->setVelocity({0.0f, -5.0f});
    f.steps(15);
    EXPECT_EQ(ScoreManager::hits, 2);
    EXPECT_FLOAT_EQ(ScoreManager::longestair, 1.5f) << "a shorter flight leaves the longest";
    EXPECT_EQ(GiraffeControlProbe::airtime(*f.rig.control).seconds(), 0.0f);
}

TEST(HeroLanding, LeavingTheGroundStartsTheAirtimeAlsoBeforeTheFirstMetre) {
    ContactField f;
    f.ground("hill");
    f.steps(2);
    ASSERT_FALSE(f.hitNull());
    EXPECT_EQ(ScoreManager::hits, 0);
    // Ends the current flight by hand, so the airtime can be running again at the end only because
    // the hero left the ground.
    GiraffeControlProbe::airtime(*f.rig.control).land();
    f.rig.body->setVelocity({0.0f, 5.0f});
    f.steps(5);
    EXPECT_TRUE(GiraffeControlProbe::airtime(*f.rig.control).flying());
}

TEST(HeroLanding, BounceNeedsThePowerupAndEnergyAndEveryLandingIsAHit) {
    struct Case {
        int bought2;
        float energy;
        bool bounces;
    };
    // The bounce needs bought2 to be exactly 1, since 2 gives none, and any energy above zero will
    // do: 0.5 bounces as high as 100. The hit is counted in all five cases.
    for (const Case& c : {Case{1, 100.0f, true}, Case{1, 0.5f, true}, Case{1, 0.0f, false},
                          Case{0, 100.0f, false}, Case{2, 100.0f, false}}) {
        SCOPED_TRACE("bought2 " + std::to_string(c.bought2) + " energy " + std::to_string(c.energy));
        ContactField f;
        ScoreManager::bought2 = c.bought2;
        f.pastFirstMetre();
        f.rig.bar->setValue(c.energy);
        f.ground("ground");
        f.steps(1);
        EXPECT_EQ(ScoreManager::hits, 1);
        // An impulse changes the velocity by itself divided by the mass, and the hero lands with
        // no upward speed, so this is the whole speed after the bounce.
        const float expected = c.bounces ? f.rig.control->bounceForce / f.rig.body->mass() : 0.0f;
        EXPECT_NEAR(f.rig.body->velocity().y, expected, 1e-3f);
        EXPECT_NEAR(f.rig.body->velocity().x, 0.0f, 1e-6f);
    }
}

/// The hero on the ground with the thrust and righting torque switched off, so only jumps move it up; a jump
/// is small enough for the trigger to stay on the ground.
void quietJumps(ContactField& f) {
    f.rig.control->forceSpeed = 0.0f;
    f.rig.control->torqueImpulse = 0.0f;
    f.rig.control->upForce = 0.02f;
}

// No first-metre condition here: a press on the ground jumps whenever the rest allows it.
TEST(HeroJump, APressOnTheGroundJumpsOnlyWhenEverythingAllows) {
    struct Case {
        const char* what;
        const char* touched;
        float countdown;
        bool press;
        bool armed;
        float energy;
        bool jumps;
    };
    // The first two rows jump. The others start from the first one and change a single condition,
    // so a failing row points at the check that is missing. The ramp counts as neither ground nor
    // hill.
    for (const Case& c : {Case{"all set", "ground", 0.0f, true, true, 100.0f, true},
                          Case{"on a hill", "hill", 0.0f, true, true, 100.0f, true},
                          Case{"countdown running", "ground", 0.5f, true, true, 100.0f, false},
                          Case{"no press", "ground", 0.0f, false, true, 100.0f, false},
                          Case{"not armed", "ground", 0.0f, true, false, 100.0f, false},
                          Case{"empty bar", "ground", 0.0f, true, true, 0.0f, false},
                          Case{"on the ramp", "ramp", 0.0f, true, true, 100.0f, false}}) {
        SCOPED_TRACE(c.what);
        ContactField f;
        quietJumps(f);
        f.rig.countdown->timer = c.countdown;
        f.rig.bar->setValue(c.energy);
        f.rig.control->firstTime = c.armed;
        f.rig.press(c.press);
        f.ground(c.touched);
        f.steps(5);
        // Makes sure the hero is still before the first metre, so the jumps seen here do not
        // depend on that mark.
        ASSERT_FALSE(f.hitNull());
        // The press is held for five steps, yet the speed is that of one jump, because jumping
        // disarms the next.
        const float expected = c.jumps ? f.rig.control->upForce / f.rig.body->mass() : 0.0f;
        EXPECT_NEAR(f.rig.body->velocity().y, expected, 1e-5f);
    }
}

TEST(HeroJump, HoldingThePressWhileSlidingJumpsOnceLettingGoArmsTheNext) {
    ContactField f;
    quietJumps(f);
    f.pastFirstMetre();
    f.ground("ground");
    f.rig.body->setVelocity({2.0f, 0.0f});
    // One step is enough to register the landing, which also arms the jump.
    f.steps(1);
    ASSERT_EQ(ScoreManager::hits, 1);
    const float oneJump = f.rig.control->upForce / f.rig.body->mass();

    f.rig.press(true);
    f.steps(15);
    // Fifteen steps with the press held would add up to many times this speed if the jump stayed
    // armed.
    EXPECT_NEAR(f.rig.body->velocity().y, oneJump, 1e-5f) << "one press, one jump";
    EXPECT_FALSE(f.rig.control->firstTime);

    f.rig.press(false);
    // A single step without the press is needed for the control to notice the release; switching
    // it off and on between two steps would go unseen.
    f.steps(1);
    EXPECT_TRUE(f.rig.control->firstTime) << "letting go with energy spent arms the jump again";
    f.rig.press(true);
    f.steps(15);
    // The second jump adds its speed to the first, as nothing slows the hero in between.
    EXPECT_NEAR(f.rig.body->velocity().y, 2.0f * oneJump, 1e-5f);
    // With no second landing, the jump can have been armed again only by letting go.
    EXPECT_EQ(ScoreManager::hits, 1) << "sliding along stays one landing";
    EXPECT_NEAR(f.rig.body->velocity().x, 2.0f, 1e-4f);
}

} // namespace
