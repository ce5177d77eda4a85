#include "HeroRig.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/run/CollectWithOtherParts.hpp"
#include "game/run/trauka.hpp"
#include "scenes/pickups/PickupPrefabs.hpp"
#include "ui/textAppear.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using game::GiraffeControlProbe;
using game::ScoreManager;
using testrig::HeroRig;

constexpr int kBoostSound = 1 << 1;
constexpr int kRimSound = 1 << 2;
constexpr int kBigHit = 1 << 5;
constexpr int kSmallHit = 1 << 8;

/// The hero rig off the ramp with its main body built as in the game: a solid box and a slightly larger
/// trigger. The status text has its `textAppear`, the pickup templates are registered and the hero waits
/// before the first metre. Every frame runs exactly one physics step.
class ContactField {
public:
    static constexpr float kStep = 0.02f;
    /// The trigger reaches this far beyond the 1 x 1 solid box.
    static constexpr float kMargin = 0.1f;

    ContactField() {
        ScoreManager::bought0 = 0;
        ScoreManager::bought2 = 0;
        ScoreManager::bought3 = 0;
        ScoreManager::bought5 = 0;
        rig.offRamp();
        trigger = &rig.main->addComponent<engine::BoxCollider2D>();
        trigger->size = {1.0f + 2.0f * kMargin, 1.0f + 2.0f * kMargin};
        trigger->setTrigger(true);
        trigger->density = 0.0f;
        trigger->group = -1;
        appear = &rig.status->child(1).addComponent<game::textAppear>();
        rig.statusText->setText("");
        rig.status->setActive(false);
        scenes::registerPickupPrefabs(rig.engine);
        rig.place(15.0f, 0.0f);
        steps(1);
    }
    ~ContactField() {
        ScoreManager::bought0 = 0;
        ScoreManager::bought2 = 0;
        ScoreManager::bought3 = 0;
        ScoreManager::bought5 = 0;
    }

    void steps(int n) { rig.frames(n, kStep); }
    Vec2 hero() const { return rig.main->transform().position().xy(); }
    bool hitNull() { return GiraffeControlProbe::hitNull(*rig.control); }

    /// Puts the hero beyond the 1 m mark, at rest.
    void pastFirstMetre(float x = 30.0f) {
        rig.place(x, 0.0f);
        steps(2); // the distance is measured after the 1 m test, so the mark is seen a frame later
        EXPECT_TRUE(hitNull());
    }

    /// Flat ground (a chain with this name, or a solid block when it is "hill") whose top the trigger dips
    /// into while the solid box stays clear of it.
    GameObject& ground(const std::string& name) {
        const Vec2 at = hero();
        const float top = at.y - 0.5f - kMargin * 0.5f;
        GameObject& g = rig.engine.createObject(name);
        if (name == "hill") {
            g.addComponent<engine::PolygonCollider2D>().points = {{at.x - 30.0f, top - 2.0f},
                                                                  {at.x + 30.0f, top - 2.0f},
                                                                  {at.x + 30.0f, top},
                                                                  {at.x - 30.0f, top}};
        } else {
            g.addComponent<engine::EdgeCollider2D>().points = {{at.x - 30.0f, top}, {at.x + 30.0f, top}};
        }
        return g;
    }

    /// The first coin of a coin line, its neighbours removed.
    GameObject& coin(Vec2 at) {
        GameObject& line = rig.engine.instantiate("CoinLine", {at, 0.0f});
        for (std::size_t i = 1; i < line.childCount(); ++i) rig.engine.destroy(line.child(i));
        return line.child(0);
    }

    GameObject& boost(Vec2 at) { return rig.engine.instantiate("BoostPickup", {at, 0.0f}); }

    /// A solid wall tagged "backSiena" just left of the hero, inside the trigger's reach only.
    GameObject& backWall() {
        GameObject& wall = rig.engine.createObject("backWall");
        wall.setTag("backSiena");
        wall.transform().setPosition({hero().x - 0.5f - kMargin * 0.5f - 0.5f, hero().y, 0.0f});
        wall.addComponent<engine::BoxCollider2D>().size = {1.0f, 4.0f};
        return wall;
    }

    /// Flies the hero at 5 units a second through a rim 3 units ahead, or into it up to its middle and back
    /// out. Keeps what sounded in the frame a rim was counted.
    void flyThroughRim(bool rightwards, bool backOut) {
        const float dir = rightwards ? 1.0f : -1.0f;
        const float rimX = hero().x + 3.0f * dir;
        rig.engine.instantiate("RingRim", {rimX, hero().y, 0.0f});
        rig.body->setVelocity({5.0f * dir, 0.0f});
        auto runUntil = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 400 && !done(); ++i) {
                const int before = ScoreManager::rims;
                steps(1);
                if (ScoreManager::rims != before) soundedWhenCounted = rig.sounding();
            }
        };
        if (backOut) {
            runUntil([&] { return (hero().x - rimX) * dir >= 0.0f; });
            rig.body->setVelocity({-5.0f * dir, 0.0f});
            runUntil([&] { return (rimX - hero().x) * dir > 3.0f; });
        } else {
            runUntil([&] { return (hero().x - rimX) * dir > 3.0f; });
        }
        rig.body->setVelocity({0.0f, 0.0f});
    }

    HeroRig rig;
    engine::BoxCollider2D* trigger = nullptr;
    game::textAppear* appear = nullptr;
    int soundedWhenCounted = 0;
};

// Before the 1 m mark the main body's entries count nothing; past it each kind of contact acts.
TEST(HeroContacts, EntriesActOnlyPastTheFirstMetre) {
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
            ContactField f;
            if (past) f.pastFirstMetre();
            ASSERT_EQ(f.hitNull(), past);
            c.touch(f);
            f.steps(10);
            EXPECT_EQ(c.acted(f), past);
        }
    }
}

TEST(HeroLanding, LandingCountsAHitStopsTheAirtimeAndKeepsTheLongest) {
    ContactField f;
    f.pastFirstMetre();
    f.ground("ground");
    f.rig.control->firstTime = false;
    GiraffeControlProbe::airborne(*f.rig.control) = 1.5f;
    ScoreManager::longestair = 1.0f;
    f.steps(1);
    EXPECT_EQ(ScoreManager::hits, 1);
    EXPECT_FLOAT_EQ(ScoreManager::longestair, 1.5f);
    EXPECT_FALSE(GiraffeControlProbe::countAir(*f.rig.control));
    EXPECT_TRUE(f.rig.control->firstTime) << "a landing arms the jump";

    f.steps(10);
    EXPECT_EQ(GiraffeControlProbe::airborne(*f.rig.control), 0.0f) << "no airtime on the ground";
    EXPECT_EQ(ScoreManager::hits, 1) << "staying on the ground is one hit";

    f.rig.body->setVelocity({0.0f, 5.0f});
    f.steps(10);
    EXPECT_TRUE(GiraffeControlProbe::countAir(*f.rig.control));
    const float shortFlight = GiraffeControlProbe::airborne(*f.rig.control);
    EXPECT_GT(shortFlight, 0.1f);

    f.rig.body->setVelocity({0.0f, -5.0f});
    f.steps(15);
    EXPECT_EQ(ScoreManager::hits, 2);
    EXPECT_FLOAT_EQ(ScoreManager::longestair, 1.5f) << "a shorter flight leaves the longest";
    EXPECT_EQ(GiraffeControlProbe::airborne(*f.rig.control), 0.0f);
}

TEST(HeroLanding, LeavingTheGroundStartsTheAirtimeAlsoBeforeTheFirstMetre) {
    ContactField f;
    f.ground("hill");
    f.steps(2);
    ASSERT_FALSE(f.hitNull());
    EXPECT_EQ(ScoreManager::hits, 0);
    GiraffeControlProbe::countAir(*f.rig.control) = false;
    f.rig.body->setVelocity({0.0f, 5.0f});
    f.steps(5);
    EXPECT_TRUE(GiraffeControlProbe::countAir(*f.rig.control));
}

TEST(HeroLanding, BounceNeedsThePowerupAndEnergyAndEveryLandingIsAHit) {
    struct Case {
        int bought2;
        float energy;
        bool bounces;
    };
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
        ASSERT_FALSE(f.hitNull());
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
    f.steps(1);
    ASSERT_EQ(ScoreManager::hits, 1);
    const float oneJump = f.rig.control->upForce / f.rig.body->mass();

    f.rig.press(true);
    f.steps(15);
    EXPECT_NEAR(f.rig.body->velocity().y, oneJump, 1e-5f) << "one press, one jump";
    EXPECT_FALSE(f.rig.control->firstTime);

    f.rig.press(false);
    f.steps(1);
    EXPECT_TRUE(f.rig.control->firstTime) << "letting go with energy spent arms the jump again";
    f.rig.press(true);
    f.steps(15);
    EXPECT_NEAR(f.rig.body->velocity().y, 2.0f * oneJump, 1e-5f);
    EXPECT_EQ(ScoreManager::hits, 1) << "sliding along stays one landing";
    EXPECT_NEAR(f.rig.body->velocity().x, 2.0f, 1e-4f);
}

// The body's solid box touches the rim's triggers as well as its trigger, and a passage still counts once.
TEST(HeroRims, ARimCountsWhenLeftOnTheFarSideEitherWay) {
    struct Case {
        bool rightwards;
        bool backOut;
        int rims;
    };
    for (const Case& c :
         {Case{true, false, 1}, Case{false, false, 1}, Case{true, true, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::string(c.rightwards ? "rightwards" : "leftwards") +
                     (c.backOut ? ", backing out" : ""));
        ContactField f;
        f.pastFirstMetre(c.rightwards ? 30.0f : 40.0f);
        f.rig.bar->setValue(50.0f);
        f.appear->timer = 0.7f;
        f.flyThroughRim(c.rightwards, c.backOut);
        EXPECT_EQ(ScoreManager::rims, c.rims);
        EXPECT_FLOAT_EQ(f.rig.bar->value(), c.rims == 1 ? 57.0f : 50.0f);
        if (c.rims == 1) {
            EXPECT_EQ(f.rig.statusText->text(), "GOT MORE ENERGY!");
            EXPECT_TRUE(f.rig.status->activeSelf());
            EXPECT_LT(f.appear->timer, 0.7f) << "the message got its full time again";
            EXPECT_EQ(f.soundedWhenCounted & kRimSound, kRimSound);
        } else {
            EXPECT_EQ(f.rig.statusText->text(), "");
            EXPECT_FALSE(f.rig.status->activeSelf());
        }
    }
}

TEST(HeroRims, RefillFollowsTheEnergyPerRimLevelAndStopsAtFull) {
    struct Case {
        int bought5;
        float before;
        float after;
    };
    for (const Case& c : {Case{0, 50.0f, 57.0f}, Case{1, 50.0f, 61.0f}, Case{2, 50.0f, 70.0f},
                          Case{2, 95.0f, 100.0f}, Case{3, 50.0f, 50.0f}, Case{-1, 50.0f, 50.0f}}) {
        SCOPED_TRACE("bought5 " + std::to_string(c.bought5) + " from " + std::to_string(c.before));
        ContactField f;
        ScoreManager::bought5 = c.bought5;
        f.pastFirstMetre();
        f.rig.bar->setValue(c.before);
        f.flyThroughRim(true, false);
        EXPECT_EQ(ScoreManager::rims, 1) << "counted whatever the level";
        EXPECT_FLOAT_EQ(f.rig.bar->value(), c.after);
    }
}

TEST(HeroBoost, ABoostKicksAlongTheNoseShowsTheStatusAndKeepsTheHitQuiet) {
    ContactField f;
    f.pastFirstMetre();
    f.rig.main->transform().setLocalRotation(30.0f);
    f.appear->timer = 0.7f;
    f.steps(1);
    engine::Ref<GameObject> boost(f.boost(f.hero()));
    f.steps(1);

    EXPECT_FALSE(boost);
    EXPECT_EQ(ScoreManager::boosts, 1);
    EXPECT_TRUE(f.rig.control->boost);
    EXPECT_TRUE(f.rig.status->activeSelf());
    EXPECT_EQ(f.rig.statusText->text(), "BOOST!!!");
    EXPECT_FLOAT_EQ(f.appear->timer, ContactField::kStep) << "the message's time restarted in this frame";
    const float kick = f.rig.control->kickForce / f.rig.body->mass();
    const Vec2 right{std::cos(30.0f * engine::kDegToRad), std::sin(30.0f * engine::kDegToRad)};
    EXPECT_NEAR(f.rig.body->velocity().x, right.x * kick, 1e-2f);
    EXPECT_NEAR(f.rig.body->velocity().y, right.y * kick, 1e-2f);
    EXPECT_NEAR(f.rig.body->angularVelocity(), 0.0f, 1e-2f) << "pushed at the body's own position";
    EXPECT_EQ(f.rig.sounding(), kBoostSound) << "the boost sound and no hit for the kick";

    f.steps(11);
    EXPECT_FALSE(f.rig.control->boost) << "hits are heard again after a fifth of a second";
}

TEST(HeroBackWall, TheBackWallPushesRightAndThatJumpIsHeard) {
    ContactField f;
    f.pastFirstMetre();
    f.backWall();
    f.steps(1);
    EXPECT_NEAR(f.rig.body->velocity().x, 200.0f / f.rig.body->mass(), 1e-3f);
    EXPECT_NEAR(f.rig.body->velocity().y, 0.0f, 1e-6f);
    EXPECT_EQ(f.rig.sounding() & (kBigHit | kSmallHit), kBigHit);
}

TEST(HeroCoins, ACoinCountsOneOrTwoWithDoubleCoins) {
    struct Case {
        int bought3;
        int coins;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 1}}) {
        SCOPED_TRACE("bought3 " + std::to_string(c.bought3));
        ContactField f;
        ScoreManager::bought3 = c.bought3;
        f.pastFirstMetre();
        engine::Ref<GameObject> coin(f.coin(f.hero()));
        f.steps(1);
        EXPECT_FALSE(coin);
        EXPECT_EQ(ScoreManager::coins, c.coins);
        const float pitch = game::Sounds::slot(f.rig.engine.findWithTag("SM"), 3)->pitch;
        EXPECT_NE(pitch, 1.0f) << "coin sound with a random pitch";
        EXPECT_NEAR(pitch, 1.0f, 0.02f);
    }
}

TEST(HeroCoins, ACoinTouchedByBothBodyCollidersAndAPartInOneStepCountsOnce) {
    ContactField f;
    f.pastFirstMetre();
    GameObject& leg = f.rig.partBody->gameObject();
    leg.addComponent<game::CollectWithOtherParts>().status = f.rig.status;
    leg.transform().setPosition({f.hero(), 0.0f});
    f.rig.partBody->setVelocity({0.0f, 0.0f});
    f.coin(f.hero());
    f.steps(1);
    EXPECT_EQ(ScoreManager::coins, 1);
    f.steps(5);
    EXPECT_EQ(ScoreManager::coins, 1);

    f.coin(f.hero() + Vec2{0.0f, 0.3f});
    f.steps(1);
    EXPECT_EQ(ScoreManager::coins, 2) << "a second coin counts again";
}

TEST(HeroMagnet, TheMagnetReachPullsACoinOnlyWithTheMagnetPowerup) {
    struct Case {
        int bought0;
        int bought3;
        bool pulled;
    };
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, true}, Case{0, 0, false}, Case{2, 0, false}}) {
        SCOPED_TRACE("bought0 " + std::to_string(c.bought0) + " bought3 " + std::to_string(c.bought3));
        ContactField f;
        ScoreManager::bought0 = c.bought0;
        ScoreManager::bought3 = c.bought3;
        f.pastFirstMetre();
        const Vec2 at = f.hero() + Vec2{2.0f, 0.0f}; // in the magnet's reach, clear of the coin itself
        GameObject& coin = f.coin(at);
        engine::Ref<GameObject> held(coin);
        engine::Ref<engine::CircleCollider2D> own(coin.getComponent<engine::CircleCollider2D>());
        engine::Ref<engine::CircleCollider2D> reach(
            coin.findChild("magnetCol")->getComponent<engine::CircleCollider2D>());
        engine::Ref<game::trauka> pull(coin.getComponent<game::trauka>());
        f.steps(1);
        if (c.pulled) {
            EXPECT_FALSE(own->enabled());
            EXPECT_FALSE(reach->enabled());
            EXPECT_TRUE(pull->enabled());
            f.steps(20);
            EXPECT_FALSE(held);
            EXPECT_EQ(ScoreManager::coins, c.bought3 == 1 ? 2 : 1);
        } else {
            EXPECT_TRUE(own->enabled());
            EXPECT_FALSE(pull->enabled());
            f.steps(20);
            ASSERT_TRUE(held);
            EXPECT_EQ(coin.transform().position().xy(), at) << "the coin stays put";
            EXPECT_EQ(ScoreManager::coins, 0);
            f.rig.place(30.0f + 2.0f, 0.0f);
            f.steps(1);
            EXPECT_FALSE(held) << "only a touch collects it";
            EXPECT_EQ(ScoreManager::coins, 1);
        }
    }
}

} // namespace
