/*
 * Drives coins, boosts and a start-up push through engine frames and checks what ends up in the
 * run record and on the bodies. A test builds its own PickupField, places a pickup, brings it into
 * play by moving a body part onto it or by starting the magnet pull directly, then steps frames
 * and reads the static ScoreManager counters. Those counters are shared by the whole process, so
 * the tests lean on the field clearing them when it is built and destroyed. Prefabs must be
 * registered with the field's own engine before anything is instantiated by name.
 */
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/AddForce.hpp"
#include "game/run/PickupField.hpp"
#include "game/run/Pickups.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/trauka.hpp"
#include "scenes/pickups/PickupPrefabs.hpp"
#include "ui/Sounds.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ScoreManager;
using testrig::PickupField;

/// A single-coin line's first coin, placed in the field.
GameObject& placeCoin(PickupField& f, Vec2 at) {
    // Done for every placement because each field owns a new engine, and the lookup by name below
    // needs the prefab there.
    scenes::registerPickupPrefabs(f.engine);
    GameObject& set = f.engine.instantiate("CoinLine", {at, 0.0f});
    return set.child(0);
}

/// What the hero's magnet contact does to a coin.
void magnetise(GameObject& coin) {
    // Starts the pull without a hero magnet in the scene. It takes the child holding the magnet
    // trigger, not the coin, and the coin must have that child because the result is dereferenced
    // at once.
    game::Pickups::startPull(*coin.findChild("magnetCol"));
}

float coinPitch(const PickupField& f) {
    return game::Sounds::slot(f.sounds, game::SoundSlot::Coin)->pitch;
}

TEST(CoinTemplate, CoinIsTaggedWithADisabledPullAndAWiderMagnetReach) {
    PickupField f;
    GameObject& coin = placeCoin(f, {0.0f, 0.0f});
    EXPECT_TRUE(coin.compareTag("coin"));
    auto* own = coin.getComponent<engine::CircleCollider2D>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isTrigger());
    ASSERT_NE(coin.getComponent<game::trauka>(), nullptr);
    // The pull has to start disabled, or a coin would set off for the hero without any magnet
    // contact.
    EXPECT_FALSE(coin.getComponent<game::trauka>()->enabled());
    GameObject* reach = coin.findChild("magnetCol");
    ASSERT_NE(reach, nullptr);
    auto* magnet = reach->getComponent<engine::CircleCollider2D>();
    ASSERT_NE(magnet, nullptr);
    EXPECT_TRUE(magnet->isTrigger());
    EXPECT_GT(magnet->radius, own->radius * 3.0f);
}

TEST(CoinMagnet, MagnetReachSwitchesBothTriggersOffAndThePullOn) {
    PickupField f;
    GameObject& coin = placeCoin(f, {30.0f, 40.0f});
    magnetise(coin);
    EXPECT_FALSE(coin.getComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FALSE(coin.findChild("magnetCol")->getComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_TRUE(coin.getComponent<game::trauka>()->enabled());
}

TEST(CoinMagnet, PulledCoinFliesAtMagnetPlusHeroSpeedWithoutOvershootAndIsCollectedWithinOne) {
    PickupField f;
    f.body->setVelocity({0.0f, 10.0f});
    GameObject& coin = placeCoin(f, {30.0f, 40.0f});
    // The depth of 3 is there so the check after the first frame can show that the pull flattens z
    // to 0.
    coin.transform().setPosition({30.0f, 40.0f, 3.0f});
    magnetise(coin);
    // The plain reference cannot tell whether the coin still exists. This one tests false once the
    // coin is destroyed, which the check after the long flight relies on.
    engine::Ref<GameObject> held(coin);

    f.frames(1);
    const Vec2 hero = f.main->transform().position().xy();
    const Vec2 at = coin.transform().position().xy();
    const Vec2 before{30.0f, 40.0f};
    // One frame covers (30 + hero speed 10) * frame time, straight at the hero.
    EXPECT_NEAR(engine::distance(before, at), 40.0f * PickupField::kFrame, 1e-3f);
    // Two unit vectors have a dot product of 1 only when they point the same way, so this checks
    // direction apart from the distance, 40 * 0.02 = 0.8.
    const Vec2 toHero = (hero - before).normalized();
    const Vec2 moved = (at - before).normalized();
    EXPECT_NEAR(engine::dot(toHero, moved), 1.0f, 1e-3f);
    EXPECT_EQ(coin.transform().position().z, 0.0f);
    EXPECT_EQ(ScoreManager::coins, 0);

    // Sixty frames are 1.2 seconds, enough for 48 units of flight against a starting gap of 30,
    // which leaves room for the hero climbing away at 10.
    f.frames(60);
    EXPECT_FALSE(held) << "collected once closer than 1";
    EXPECT_EQ(ScoreManager::coins, 1);
    EXPECT_NE(coinPitch(f), 1.0f) << "coin sound with a random pitch";
    EXPECT_NEAR(coinPitch(f), 1.0f, 0.02f);
}

TEST(CoinMagnet, PullWaitsForTheCameraToChooseItsHero) {
    PickupField f;
    // Without a player on the camera's follower the pull has no target, so the coin must keep its
    // exact position until one is set.
    f.follow->player.reset();
    GameObject& coin = placeCoin(f, {10.0f, 40.0f});
    magnetise(coin);
    f.frames(5);
    EXPECT_EQ(coin.transform().position().xy(), (Vec2{10.0f, 40.0f}));
    f.follow->player = f.body;
    // The hero stands still here, so the coin covers 30 * 0.02 = 0.6 a frame and closes the gap of
    // 10 well within 40 frames.
    f.frames(40);
    EXPECT_EQ(ScoreManager::coins, 1);
}

// Touched by a body part or pulled by the magnet, a coin counts the same: 2 only with double coins on.
TEST(CoinValue, EveryWayOfCollectingCountsOneOrTwoWithDoubleCoins) {
    struct Case {
        int bought3;
        bool magnet;
        int expected;
    };
    // Only the value 1 doubles a coin; 2 is listed to show that the test is not merely for
    // non-zero.
    const Case cases[] = {{0, false, 1}, {1, false, 2}, {2, false, 1},
                          {0, true, 1},  {1, true, 2},  {2, true, 1}};
    for (const Case& c : cases) {
        PickupField f;
        // Must follow the field's construction, which resets bought3 to 0.
        ScoreManager::bought3 = c.bought3;
        GameObject& coin = placeCoin(f, {5.0f, 0.0f});
        if (c.magnet) {
            coin.transform().setPosition({5.0f, 38.0f, 0.0f});
            magnetise(coin);
        } else {
            f.movePart(1, {5.0f, 0.0f});
        }
        f.frames(20);
        EXPECT_EQ(ScoreManager::coins, c.expected)
            << "bought3 " << c.bought3 << (c.magnet ? " magnet" : " touch");
    }
}

TEST(CoinTouch, OneCoinTouchedByTwoPartsInOneStepCountsOnceTwoCoinsCountTwice) {
    struct Case {
        float secondPartX; // the line's coins are 1.25 apart
        int expected;
    };
    for (const Case c : {Case{0.0f, 1}, Case{1.25f, 2}}) {
        PickupField f(2);
        placeCoin(f, {0.0f, 0.0f});
        f.movePart(1, {0.0f, 0.0f});
        f.movePart(2, {c.secondPartX, 0.0f});
        // One frame is one physics step, so both parts report their contact in the same step,
        // before a collected coin could have gone.
        f.frames(1);
        EXPECT_EQ(ScoreManager::coins, c.expected) << "second part at " << c.secondPartX;
        f.frames(5);
        EXPECT_EQ(ScoreManager::coins, c.expected) << "and nothing more later";
    }
}

TEST(BoostTouch, PartPushesTheMainBodyAlongItsNoseAtThePartAndShowsTheStatus) {
    PickupField f;
    scenes::registerPickupPrefabs(f.engine);
    f.main->transform().setPosition({0.0f, 2.0f, 0.0f});
    f.main->transform().setRotation(30.0f);
    f.control->kickForce = 20.0f;
    // Any non-zero start would do: a restarted timer holds just this frame's 0.02 afterwards,
    // while one left running would hold 0.72.
    f.appear->timer = 0.7f;
    engine::Ref<GameObject> boost(f.engine.instantiate("BoostPickup", {1.5f, 0.0f, 0.0f}));
    ASSERT_TRUE(boost->compareTag("boost"));
    f.movePart(1, {1.5f, 0.0f});
    f.frames(1);

    EXPECT_FALSE(boost);
    EXPECT_EQ(ScoreManager::boosts, 1);
    EXPECT_TRUE(f.control->boost);
    EXPECT_TRUE(f.status->activeSelf());
    EXPECT_EQ(f.statusText->text(), "BOOST!!!");
    EXPECT_FLOAT_EQ(f.appear->timer, PickupField::kFrame) << "the message's time restarted in this frame";

    // Impulse 20 along the body's x axis, at the part's position (below and right of the body's centre).
    const engine::Rigidbody2D& b = *f.body;
    const Vec2 right{std::cos(30.0f * engine::kDegToRad), std::sin(30.0f * engine::kDegToRad)};
    const Vec2 v = b.velocity();
    EXPECT_NEAR(v.x, right.x * 20.0f / b.mass(), 1e-3f);
    EXPECT_NEAR(v.y, right.y * 20.0f / b.mass(), 1e-3f);
    const Vec2 c = b.worldCenter();
    // The turning impulse is the lever arm crossed with the push. For a centre at (0, 2) the arm
    // is (1.5, -2) and the push about (17.32, 10), giving 15 + 34.64 = 49.64, a counter-clockwise
    // spin.
    const float arm = engine::cross(Vec2{1.5f - c.x, 0.0f - c.y}, right * 20.0f);
    EXPECT_NEAR(b.angularVelocity() * engine::kDegToRad, arm / b.inertia(), 1e-2f);
    EXPECT_GT(f.mixer->activeVoices(), 0) << "boost sound";
}

TEST(BoostTouch, GoneBoostIsNotCollectedTwice) {
    PickupField f;
    scenes::registerPickupPrefabs(f.engine);
    GameObject& boost = f.engine.instantiate("BoostPickup", {1.5f, 0.0f, 0.0f});
    const Vec2 at = f.main->transform().position().xy();
    EXPECT_TRUE(game::Pickups::collectBoost(boost, *f.control, *f.body, at, f.status, f.statusText));
    // No frame runs between the two calls, so the refusal has to come from the boost already being
    // marked as gone, not from the engine having removed it.
    EXPECT_FALSE(game::Pickups::collectBoost(boost, *f.control, *f.body, at, f.status, f.statusText));
    EXPECT_EQ(ScoreManager::boosts, 1);
}

TEST(PushOnStart, AddForceGivesItsBodyOneImpulseToTheRight) {
    PickupField f;
    GameObject& box = f.engine.createObject("crate");
    box.transform().setPosition({0.0f, -20.0f, 0.0f});
    auto& rb = box.addComponent<engine::Rigidbody2D>();
    box.addComponent<engine::BoxCollider2D>().size = {2.0f, 1.0f};
    box.addComponent<game::AddForce>().forceSpeed = 20.0f;
    // Three frames tell a single impulse from a repeated one, which would reach 60 / mass.
    f.frames(3);
    EXPECT_NEAR(rb.velocity().x, 20.0f / rb.mass(), 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
}

} // namespace
