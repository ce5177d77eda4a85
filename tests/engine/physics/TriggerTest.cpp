#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;

struct Recorder : engine::Component {
    std::vector<std::string> log;
    std::function<void(engine::Collider2D&)> onEnter;
    void onTriggerEnter2D(engine::Collider2D& o) override {
        log.push_back("enter " + o.gameObject().name());
        if (onEnter) onEnter(o);
    }
    void onTriggerStay2D(engine::Collider2D& o) override {
        if (log.empty() || log.back() != "stay " + o.gameObject().name())
            log.push_back("stay " + o.gameObject().name());
    }
    void onTriggerExit2D(engine::Collider2D& o) override { log.push_back("exit " + o.gameObject().name()); }
};

/// A dynamic ball with a trigger (and a solid circle inside it unless `solid` is false).
GameObject& makeBall(Engine& e, engine::Vec2 at, bool solid = true, float radius = 0.5f) {
    GameObject& ball = e.createObject("ball");
    ball.transform().setPosition({at, 0.0f});
    ball.addComponent<engine::Rigidbody2D>();
    if (solid) ball.addComponent<engine::CircleCollider2D>().radius = radius;
    auto& t = ball.addComponent<engine::CircleCollider2D>();
    t.radius = radius * 1.2f;
    t.setTrigger(true);
    ball.addComponent<Recorder>();
    return ball;
}

void run(Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.frame(0.02f);
}

TEST(Triggers, ChainGroundTouchedAcrossSeveralEdgesIsOnePair) {
    Engine engine;
    GameObject& ground = engine.createObject("ground");
    auto& chain = ground.addComponent<engine::EdgeCollider2D>();
    // Short edges, so the ball's trigger overlaps several at once while it rolls.
    for (float x = -10.0f; x <= 30.0f; x += 0.3f) chain.points.push_back({x, 0.0f});
    GameObject& ball = makeBall(engine, {0.0f, 2.0f});
    ball.getComponent<engine::Rigidbody2D>()->setVelocity({4.0f, 0.0f});
    auto& rec = *ball.getComponent<Recorder>();
    run(engine, 120);
    ASSERT_FALSE(rec.log.empty());
    EXPECT_EQ(rec.log.front(), "enter ground");
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "enter ground"), 1);
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "exit ground"), 0);
    EXPECT_EQ(rec.log.back(), "stay ground");
    // The ball rests on top: the chain is solid on its upper side.
    EXPECT_GT(ball.transform().position().y, 0.4f);
    EXPECT_GT(ball.transform().position().x, 1.0f);
}

TEST(Triggers, EnterStayExitReachBothSidesAndDisableEndsWithExit) {
    Engine engine;
    engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
    GameObject& gate = engine.createObject("gate");
    gate.transform().setPosition({3.0f, 0.0f});
    auto& gateCol = gate.addComponent<engine::BoxCollider2D>();
    gateCol.size = {1.0f, 4.0f};
    gateCol.setTrigger(true);
    auto& gateRec = gate.addComponent<Recorder>();
    GameObject& ball = makeBall(engine, {0.0f, 0.0f}, false);
    auto& rb = *ball.getComponent<engine::Rigidbody2D>();
    rb.setVelocity({5.0f, 0.0f});
    run(engine, 60); // passes through
    EXPECT_EQ(gateRec.log, (std::vector<std::string>{"enter ball", "stay ball", "exit ball"}));

    // Back inside, then the gate's collider is switched off while the ball is in it.
    gateRec.log.clear();
    rb.setVelocity({0.0f, 0.0f});
    ball.transform().setPosition({3.0f, 0.0f});
    run(engine, 3);
    gateCol.setEnabled(false);
    run(engine, 2);
    auto& ballRec = *ball.getComponent<Recorder>();
    EXPECT_EQ(gateRec.log, (std::vector<std::string>{"enter ball", "stay ball", "exit ball"}));
    EXPECT_EQ(ballRec.log.back(), "exit gate");
    EXPECT_EQ(engine::PhysicsWorld::of(engine).touchingPairCount(), 0u);
}

TEST(Triggers, DestroyInsideACallbackIsSafeAndEndsTheOtherSidesContact) {
    Engine engine;
    engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
    std::vector<GameObject*> coins;
    for (int i = 0; i < 3; ++i) {
        GameObject& coin = engine.createObject("coin");
        coin.transform().setPosition({1.0f + static_cast<float>(i), 0.0f});
        auto& c = coin.addComponent<engine::CircleCollider2D>();
        c.radius = 0.3f;
        c.setTrigger(true);
        coin.addComponent<Recorder>();
        coins.push_back(&coin);
    }
    GameObject& ball = makeBall(engine, {0.0f, 0.0f}, false);
    auto& rec = *ball.getComponent<Recorder>();
    int collected = 0;
    rec.onEnter = [&](engine::Collider2D& other) {
        ++collected;
        engine.destroy(other.gameObject());
        // A body change from inside a callback: Box2D is not stepping, so this is fine.
        ball.getComponent<engine::Rigidbody2D>()->setGravityScale(0.5f);
    };
    ball.getComponent<engine::Rigidbody2D>()->setVelocity({6.0f, 0.0f});
    run(engine, 60);
    EXPECT_EQ(collected, 3);
    EXPECT_EQ(engine.findGameObjectsWithTag("Untagged").size(), 1u); // only the ball is left
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "exit coin"), 3);
}

// Either side of a touching pair may switch the other's collider off from its stay: that side hears no stay
// after it, and the pairs that go on touching keep theirs.
TEST(Triggers, AColliderSwitchedOffInsideAStayGetsNoMoreStays) {
    struct Stays : engine::Component {
        std::function<void(engine::Collider2D&)> onStay;
        int stays = 0;
        int exits = 0;
        void onTriggerStay2D(engine::Collider2D& o) override {
            ++stays;
            if (onStay) onStay(o);
        }
        void onTriggerExit2D(engine::Collider2D&) override { ++exits; }
    };
    for (bool zoneCuts : {true, false}) {
        Engine engine;
        engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
        auto zone = [&](const char* name) -> GameObject& {
            GameObject& z = engine.createObject(name);
            auto& c = z.addComponent<engine::BoxCollider2D>();
            c.setTrigger(true);
            z.addComponent<Stays>();
            return z;
        };
        GameObject& cutting = zone("cutting");
        GameObject& kept = zone("kept");
        GameObject& ball = makeBall(engine, {0.0f, 0.0f}, false);
        auto& ballStays = ball.addComponent<Stays>();
        auto& cuttingStays = *cutting.getComponent<Stays>();
        auto& keptStays = *kept.getComponent<Stays>();
        run(engine, 3);
        ASSERT_GT(cuttingStays.stays, 0);
        int atCut = -1; // stays of the switched-off side when it was switched off
        Stays& cutter = zoneCuts ? cuttingStays : ballStays;
        Stays& victim = zoneCuts ? ballStays : cuttingStays;
        cutter.onStay = [&](engine::Collider2D& o) {
            if (atCut >= 0 || (!zoneCuts && &o.gameObject() != &cutting)) return;
            atCut = victim.stays;
            o.setEnabled(false);
        };
        const int keptBefore = keptStays.stays;
        run(engine, 3);
        ASSERT_GE(atCut, 0) << zoneCuts;
        EXPECT_EQ(victim.stays, atCut) << zoneCuts;
        EXPECT_EQ(victim.exits, 1 + (zoneCuts ? 1 : 0)) << zoneCuts; // the ball's trigger touched both zones
        if (zoneCuts) {
            EXPECT_LE(keptStays.stays, keptBefore + 1); // at most the one it had before the cut in that step
        } else {
            EXPECT_EQ(keptStays.stays, keptBefore + 3);
        }
    }
}

TEST(Triggers, AColliderChangedWhileItsSceneIsBuiltAndNeverSwitchedOnLeavesNothingBehind) {
    Engine engine;
    engine.registerScene(1, [](Engine& e) {
        // Its trigger is set at once, and it never comes alive in this scene.
        makeBall(e, {0.0f, 2.0f}).setActive(false);
        makeBall(e, {5.0f, 2.0f});
    });
    engine.loadSceneNow(1);
    // Again before any physics step, so the first scene's colliders are freed unattached: the steps after
    // must not reach them (AddressSanitizer saw one read).
    engine.loadSceneNow(1);
    run(engine, 10);
    const GameObject* falling = engine.find("ball");
    ASSERT_NE(falling, nullptr);
    EXPECT_LT(falling->transform().position().y, 2.0f) << "the live ball falls as ever";
}

TEST(Bodies, FreezeRotationKinematicTeleportAndHinges) {
    Engine engine;
    GameObject& a = engine.createObject("a");
    auto& rb = a.addComponent<engine::Rigidbody2D>();
    a.addComponent<engine::BoxCollider2D>();
    rb.setFreezeRotation(true);
    rb.addAngularImpulse(50.0f);
    run(engine, 5);
    EXPECT_FLOAT_EQ(a.transform().rotation(), 0.0f);
    rb.setFreezeRotation(false);
    rb.addAngularImpulse(5.0f);
    run(engine, 5);
    EXPECT_GT(a.transform().rotation(), 1.0f);

    a.transform().setPosition({100.0f, 50.0f});
    EXPECT_NEAR(rb.position().x, 100.0f, 1e-4f);
    rb.setKinematic(true);
    rb.setVelocity({0.0f, 0.0f});
    run(engine, 10);
    EXPECT_NEAR(a.transform().position().y, 50.0f, 1e-4f);

    // A limb on a limited hinge stays within its limits while the pair falls and spins.
    GameObject& rig = engine.createObject("rig");
    GameObject& body = engine.createObject("body", &rig);
    auto& bodyRb = body.addComponent<engine::Rigidbody2D>();
    body.addComponent<engine::BoxCollider2D>().group = -1;
    GameObject& limb = engine.createObject("limb", &rig);
    limb.transform().setLocalPosition({1.0f, 0.0f});
    limb.addComponent<engine::Rigidbody2D>();
    limb.addComponent<engine::BoxCollider2D>().group = -1;
    auto& hinge = limb.addComponent<engine::HingeJoint2D>();
    hinge.connectedBody = &bodyRb;
    hinge.anchor = {-0.5f, 0.0f};
    hinge.useLimits = true;
    hinge.lowerAngle = -20.0f;
    hinge.upperAngle = 20.0f;
    // Added after the joint: the joint still connects once both are live.
    engine.frame(0.02f);
    EXPECT_TRUE(hinge.connected());
    bodyRb.addAngularImpulse(3.0f);
    run(engine, 50);
    float rel = limb.transform().rotation() - body.transform().rotation();
    EXPECT_LE(std::fabs(rel), 21.0f);
    engine.destroy(body);
    engine.frame(0.02f);
    EXPECT_FALSE(hinge.connected());
}

TEST(Bodies, BadShapeDataNeverReachesBox2D) {
    Engine engine;
    GameObject& g = engine.createObject("g");
    auto& chain = g.addComponent<engine::EdgeCollider2D>();
    chain.points = {{0, 0}, {0.001f, 0}, {0.002f, 0}, {5, 0}, {5.0001f, 0.0001f}, {10, 1}};
    auto& poly = engine.createObject("p").addComponent<engine::PolygonCollider2D>();
    for (int i = 0; i < 20; ++i) {
        float a = static_cast<float>(i) / 20.0f * 6.2831853f;
        poly.points.push_back({std::cos(a), std::sin(a)});
    }
    auto& sliver = engine.createObject("s").addComponent<engine::PolygonCollider2D>();
    sliver.points = {{0, 0}, {1, 0}, {2, 0.00001f}};
    auto& tiny = engine.createObject("t").addComponent<engine::BoxCollider2D>();
    tiny.size = {0.0f, 0.0f};
    chain.refresh();
    poly.refresh();
    sliver.refresh();
    tiny.refresh();
    run(engine, 2); // reaching here means Box2D did not abort
    SUCCEED();
}

} // namespace

namespace {

/// A trigger zone with no body: a pickup as the game places them.
GameObject& makeZone(Engine& e, const char* name, engine::Vec2 at, float radius = 0.5f) {
    GameObject& zone = e.createObject(name);
    zone.transform().setPosition({at, 0.0f});
    auto& c = zone.addComponent<engine::CircleCollider2D>();
    c.radius = radius;
    c.setTrigger(true);
    zone.addComponent<Recorder>();
    return zone;
}

Engine& weightless(Engine& e) {
    engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
    return e;
}

// Zones without a body stay out of Box2D, so they cannot change how bodies fly: the same throw gives the same
// path, bit for bit, with a field of them around it as without.
TEST(StaticTriggers, AFieldOfZonesLeavesTheBodiesFlightAsItWas) {
    const auto throwBall = [](bool zones) {
        Engine engine;
        GameObject& ground = engine.createObject("ground");
        auto& chain = ground.addComponent<engine::EdgeCollider2D>();
        for (float x = -10.0f; x <= 60.0f; x += 2.5f) chain.points.push_back({x, 0.2f * std::sin(x)});
        GameObject& ball = makeBall(engine, {0.0f, 3.0f});
        ball.getComponent<engine::Rigidbody2D>()->setVelocity({7.0f, 4.0f});
        if (zones) {
            for (int i = 0; i < 200; ++i)
                makeZone(engine, "zone", {static_cast<float>(i % 40), 0.5f + (i / 40)});
        }
        run(engine, 300);
        EXPECT_EQ(engine::PhysicsWorld::of(engine).bodyCount(), 2u) << "the ground and the ball only";
        return ball.transform().position();
    };
    const engine::Vec3 alone = throwBall(false);
    const engine::Vec3 among = throwBall(true);
    EXPECT_EQ(alone.x, among.x);
    EXPECT_EQ(alone.y, among.y);
}

// A zone switched off ends its pairs at once and touches nothing while off; switched on again it is where its
// object is then and touches once more, one enter each time.
TEST(StaticTriggers, ASwitchedOffZoneTouchesNothingAndComesBackWhereItsObjectIs) {
    Engine engine;
    weightless(engine);
    GameObject& ball = makeBall(engine, {0.0f, 0.0f}, false);
    GameObject& zone = makeZone(engine, "zone", {0.0f, 0.0f});
    auto& zoneRec = *zone.getComponent<Recorder>();
    auto& ballRec = *ball.getComponent<Recorder>();
    run(engine, 3);
    ASSERT_EQ(zoneRec.log, (std::vector<std::string>{"enter ball", "stay ball"}));
    zone.setActive(false);
    run(engine, 5);
    EXPECT_EQ(ballRec.log.back(), "exit zone");
    EXPECT_EQ(engine::PhysicsWorld::of(engine).touchingPairCount(), 0u);

    zone.transform().setPosition({10.0f, 0.0f, 0.0f});
    zone.setActive(true);
    run(engine, 3);
    EXPECT_EQ(ballRec.log.back(), "exit zone") << "placed away from the ball";
    zone.setActive(false);
    zone.transform().setPosition({0.0f, 0.0f, 0.0f});
    zone.setActive(true);
    run(engine, 3);
    EXPECT_EQ(std::count(ballRec.log.begin(), ballRec.log.end(), "enter zone"), 2);
    EXPECT_EQ(ballRec.log.back(), "stay zone");

    // Grown while off: the new size counts once it is refreshed.
    zone.setActive(false);
    zone.transform().setPosition({2.0f, 0.0f, 0.0f});
    auto& shape = *zone.getComponent<engine::CircleCollider2D>();
    shape.radius = 2.0f;
    shape.refresh();
    zone.setActive(true);
    run(engine, 3);
    EXPECT_EQ(std::count(ballRec.log.begin(), ballRec.log.end(), "enter zone"), 3);
}

// What Box2D lets touch a sensor of a static body: dynamic bodies only, through the collision groups; a body
// made kinematic or switched off leaves, and touches again once it is dynamic and on.
TEST(StaticTriggers, OnlyDynamicBodiesOfOtherGroupsTouchAndLeavingThemEndsThePairAtOnce) {
    Engine engine;
    weightless(engine);
    GameObject& ball = makeBall(engine, {0.0f, 0.0f}, false);
    auto& rb = *ball.getComponent<engine::Rigidbody2D>();
    auto& ballRec = *ball.getComponent<Recorder>();
    GameObject& own = makeZone(engine, "own", {0.0f, 0.0f});
    own.getComponent<engine::CircleCollider2D>()->group = -3;
    ball.getComponent<engine::CircleCollider2D>()->group = -3;
    ball.getComponent<engine::CircleCollider2D>()->refresh();
    makeZone(engine, "zone", {0.0f, 0.0f});
    run(engine, 2);
    EXPECT_EQ(ballRec.log, (std::vector<std::string>{"enter zone", "stay zone"}))
        << "the same group never touches";

    rb.setKinematic(true);
    run(engine, 3);
    EXPECT_EQ(ballRec.log.back(), "exit zone") << "a kinematic body touches no zone";
    rb.setKinematic(false);
    run(engine, 2);
    EXPECT_EQ(ballRec.log.back(), "stay zone");

    rb.setEnabled(false);
    run(engine, 3);
    EXPECT_EQ(ballRec.log.back(), "exit zone");
    rb.setEnabled(true);
    run(engine, 2);
    EXPECT_EQ(std::count(ballRec.log.begin(), ballRec.log.end(), "enter zone"), 3);
    engine.destroy(ball);
    EXPECT_EQ(engine::PhysicsWorld::of(engine).touchingPairCount(), 0u);
}

// A body that comes to rest inside a zone and falls asleep keeps its pair, as Box2D keeps a sleeping body's
// contacts: stays go on, no exit.
TEST(StaticTriggers, ABodyAsleepInAZoneStaysInIt) {
    Engine engine;
    GameObject& ground = engine.createObject("ground");
    auto& chain = ground.addComponent<engine::EdgeCollider2D>();
    chain.points = {{-10.0f, 0.0f}, {10.0f, 0.0f}};
    GameObject& ball = makeBall(engine, {0.0f, 0.6f});
    GameObject& zone = makeZone(engine, "zone", {0.0f, 0.5f}, 1.0f);
    run(engine, 200); // Box2D puts a body at rest to sleep after half a second
    // The ball's solid and its trigger each touch the zone.
    EXPECT_EQ(zone.getComponent<Recorder>()->log,
              (std::vector<std::string>{"enter ball", "enter ball", "stay ball"}));
    EXPECT_EQ(ball.getComponent<Recorder>()->log.back(), "stay zone");
}

} // namespace
