/*
 * Lets the hero meet rims, boosts, the back wall and coins through physics contacts and checks the
 * counts, energy, status text and sounds that follow. Each case builds its own ContactField around
 * a HeroRig, moves the hero past the first metre, adds an object and advances step by step. Counts
 * and power-up levels are read from static ScoreManager fields, while engine::Ref handles tell
 * whether a picked-up object has been destroyed.
 */
#include "ContactField.hpp"
#include "game/run/CollectWithOtherParts.hpp"
#include "game/run/trauka.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ScoreManager;
using testrig::ContactField;

// Each bit stands for the sound slot of that number, the form in which HeroRig::sounding() reports
// them.
constexpr int kBoostSound = 1 << 1;
constexpr int kRimSound = 1 << 2;
constexpr int kBigHit = 1 << 5;
constexpr int kSmallHit = 1 << 8;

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
        // A start value well above 0 makes a restart of the message visible, as the timer then
        // reads lower afterwards.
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

// Levels 0, 1 and 2 add 7, 11 and 20; from 95 the last would make 115 and stops at 100. Other
// levels add nothing.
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

// At 30 degrees the nose points along (0.866, 0.5), and the kick is an impulse, so the velocity
// gained is that direction times kickForce / mass.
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
    // A sudden gain of speed can sound as a hit, so the boost flag has to suppress it in the very
    // frame of the kick.
    EXPECT_EQ(f.rig.sounding(), kBoostSound) << "the boost sound and no hit for the kick";

    f.steps(11);
    EXPECT_FALSE(f.rig.control->boost) << "hits are heard again after a fifth of a second";
}

// An impulse of 200 to the right changes the speed by 200 / mass. Both hit bits are masked, so the
// small hit must be absent while unrelated sounds are ignored.
TEST(HeroBackWall, TheBackWallPushesRightAndThatJumpIsHeard) {
    ContactField f;
    f.pastFirstMetre();
    f.backWall();
    f.steps(1);
    EXPECT_NEAR(f.rig.body->velocity().x, 200.0f / f.rig.body->mass(), 1e-3f);
    EXPECT_NEAR(f.rig.body->velocity().y, 0.0f, 1e-6f);
    EXPECT_EQ(f.rig.sounding() & (kBigHit | kSmallHit), kBigHit);
}

// Only level 1 doubles a coin. Level 2 counts one again, so the level works as an exact match and
// not as a minimum.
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
        const float pitch = game::Sounds::slot(f.rig.engine.findWithTag("SM"), game::SoundSlot::Coin)->pitch;
        EXPECT_NE(pitch, 1.0f) << "coin sound with a random pitch";
        EXPECT_NEAR(pitch, 1.0f, 0.02f);
    }
}

// The leg is moved onto the hero so that three colliders can reach the coin in one step. The five
// further steps would reveal a late second count, and the second coin shows that later pickups are
// not blocked.
TEST(HeroCoins, ACoinTouchedByBothBodyCollidersAndAPartInOneStepCountsOnce) {
    ContactField f;
    f.pastFirstMetre();
    GameObject& leg = f.rig.partBody->gameObject();
    auto& collect = leg.addComponent<game::CollectWithOtherParts>();
    collect.status = f.rig.status;
    collect.statusText = f.rig.statusText;
    collect.gir = f.rig.control;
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

// With bought0 at exactly 1, reaching the coin's outer circle switches both of its colliders off
// and its trauka component on, and the coin is collected within 20 more steps. bought3 still
// decides whether it counts one or two.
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
            // This must stop the test on failure, because the lines below use the plain reference,
            // which is no longer valid once the coin is destroyed.
            ASSERT_TRUE(held);
            EXPECT_EQ(coin.transform().position().xy(), at) << "the coin stays put";
            EXPECT_EQ(ScoreManager::coins, 0);
            // Two units to the right in the group's coordinates is where the coin lies, so the
            // body now touches it directly.
            f.rig.place(30.0f + 2.0f, 0.0f);
            f.steps(1);
            EXPECT_FALSE(held) << "only a touch collects it";
            EXPECT_EQ(ScoreManager::coins, 1);
        }
    }
}

} // namespace
