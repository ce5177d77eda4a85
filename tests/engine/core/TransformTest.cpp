#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;

// The tolerance absorbs float rounding, as a 90 degree turn need not land exactly on whole
// numbers; `what` tells which case or frame failed.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

// World poses are cached: each change to an object or to one above it must show in the poses read after it,
// however deep, even when they were read (and cached) just before.
TEST(Transform, WorldPoseFollowsEveryChangeAboveAndAfterReparenting) {
    struct Case {
        std::string name;
        std::function<void(GameObject&, GameObject&, GameObject&)> change;
        Vec2 leaf;      // the leaf's world position after the change
        float rotation; // the leaf's world rotation
        Vec2 scale;     // the leaf's lossy scale
    };
    using Change = std::function<void(GameObject & root, GameObject & mid, GameObject & other)>;
    const Change none = [](GameObject&, GameObject&, GameObject&) {};
    const Change rootMoves = [](GameObject& r, GameObject&, GameObject&) {
        r.transform().setLocalPosition({5, 0});
    };
    const Change rootTurns = [](GameObject& r, GameObject&, GameObject&) { r.transform().setRotation(0.0f); };
    const Change rootScales = [](GameObject& r, GameObject&, GameObject&) {
        r.transform().setLocalScale({1, 1});
    };
    // The offset is in root's space: leaf sits at (0.5, 1) there, doubled to (1, 2), turned to
    // (-2, 1), then moved by (1, 2) to (-1, 3).
    const Change midMoves = [](GameObject&, GameObject& m, GameObject&) {
        m.transform().setLocalPosition({0, 1});
    };
    const Change keepLocal = [](GameObject&, GameObject& m, GameObject& o) { m.setParent(&o); };
    // Keeps mid's world position (1, 2) and its 90 degrees, but not the scale of 2 it had from
    // root: leaf's 0.5 now reaches only (1, 2.5).
    const Change keepWorld = [](GameObject&, GameObject& m, GameObject& o) { m.setParent(&o, true); };
    // With no change, leaf's local (0.5, 0) is doubled to (1, 0), turned 90 degrees to (0, 1) and
    // moved by root's (1, 2), which gives (1, 3).
    const Case cases[] = {
        {"nothing", none, {1.0f, 3.0f}, 90.0f, {2.0f, 2.0f}},
        {"root moves", rootMoves, {5.0f, 1.0f}, 90.0f, {2.0f, 2.0f}},
        {"root turns", rootTurns, {2.0f, 2.0f}, 0.0f, {2.0f, 2.0f}},
        {"root scales", rootScales, {1.0f, 2.5f}, 90.0f, {1.0f, 1.0f}},
        {"middle moves", midMoves, {-1.0f, 3.0f}, 90.0f, {2.0f, 2.0f}},
        {"middle keeps its local pose under another", keepLocal, {10.0f, 1.0f}, 0.0f, {1.0f, 1.0f}},
        {"middle keeps its world pose under another", keepWorld, {1.0f, 2.5f}, 90.0f, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& root = engine.createObject("root");
        root.transform().setLocalPosition({1.0f, 2.0f});
        root.transform().setLocalRotation(90.0f);
        root.transform().setLocalScale({2.0f, 2.0f});
        GameObject& mid = engine.createObject("mid", &root);
        GameObject& leaf = engine.createObject("leaf", &mid);
        leaf.transform().setLocalPosition({0.5f, 0.0f});
        GameObject& other = engine.createObject("other");
        other.transform().setLocalPosition({9.5f, 1.0f});
        // Read everything first so the caches are warm.
        (void)leaf.transform().position();
        (void)leaf.transform().lossyScale();
        (void)mid.transform().rotation();
        c.change(root, mid, other);
        expectNear(leaf.transform().position().xy(), c.leaf, c.name);
        EXPECT_NEAR(leaf.transform().rotation(), c.rotation, 1e-4f) << c.name;
        expectNear(leaf.transform().lossyScale(), c.scale, c.name);
        // The leaf's own world position must map back to its local origin, which checks the
        // inverse against the same changed chain.
        expectNear(leaf.transform().inverseTransformPoint(c.leaf), {0.0f, 0.0f}, c.name);
    }
}

// The marker has no body of its own, so its world position can only come from the ball. Nothing
// turns the ball, so the offset stays (0, 1) throughout.
TEST(Transform, ChildrenOfABodyFollowItsStepsAndItsTeleports) {
    Engine engine;
    GameObject& ball = engine.createObject("ball");
    ball.addComponent<engine::Rigidbody2D>();
    ball.addComponent<engine::CircleCollider2D>().radius = 0.5f;
    GameObject& marker = engine.createObject("marker", &ball);
    marker.transform().setLocalPosition({0.0f, 1.0f});
    for (int i = 0; i < 20; ++i) {
        // Read every frame: a write-back that left the child's cache alone would freeze it here.
        Vec2 child = marker.transform().position().xy();
        Vec2 body = ball.transform().position().xy();
        expectNear(child, body + Vec2{0.0f, 1.0f}, "frame " + std::to_string(i));
        engine.frame(0.02f);
    }
    EXPECT_LT(ball.transform().position().y, -0.1f);
    // No frame runs between this and the next read, so the teleport must reach the child at once.
    ball.transform().setPosition({3.0f, 3.0f, 0.0f});
    expectNear(marker.transform().position().xy(), {3.0f, 4.0f}, "teleport");
}

// Moving an object teleports the bodies below it, however deep, and only those: a body moved under another
// parent goes with its new parent, not its old one, and one destroyed stops counting.
TEST(Transform, AMoveTeleportsTheBodiesBelowWhereverTheyWereMoved) {
    Engine engine;
    engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
    GameObject& oldRoot = engine.createObject("old");
    GameObject& middle = engine.createObject("middle", &oldRoot);
    GameObject& ball = engine.createObject("ball", &middle);
    auto& rb = ball.addComponent<engine::Rigidbody2D>();
    ball.addComponent<engine::CircleCollider2D>();
    GameObject& gate = engine.createObject("gate", &middle);
    auto& gateShape = gate.addComponent<engine::BoxCollider2D>();
    gateShape.setTrigger(true);
    GameObject& newRoot = engine.createObject("new");
    GameObject& newMiddle = engine.createObject("new middle", &newRoot);
    engine.frame(0.02f);

    oldRoot.transform().setPosition({5.0f, 0.0f, 0.0f});
    expectNear(rb.position(), {5.0f, 0.0f}, "deep below the moved object");
    ball.setParent(&newMiddle);
    newRoot.transform().setPosition({-3.0f, 2.0f, 0.0f});
    expectNear(rb.position(), {-3.0f, 2.0f}, "with its new parent");
    oldRoot.transform().setPosition({9.0f, 0.0f, 0.0f});
    expectNear(rb.position(), {-3.0f, 2.0f}, "no longer with its old one");

    // The gate's trigger moved with its parent too: the ball, away from it now, touches it again once brought
    // there.
    engine.frame(0.02f);
    ASSERT_EQ(engine::PhysicsWorld::of(engine).touchingPairCount(), 0u);
    struct Touches : engine::Component {
        int enters = 0;
        void onTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    };
    auto& touches = ball.addComponent<Touches>();
    newRoot.transform().setPosition({9.0f, 0.0f, 0.0f});
    engine.frame(0.02f);
    engine.frame(0.02f);
    EXPECT_EQ(touches.enters, 1);
    engine.destroy(ball);
    engine.frame(0.02f);
    newRoot.transform().setPosition({0.0f, 0.0f, 0.0f}); // nothing left below to teleport
    EXPECT_EQ(engine::PhysicsWorld::of(engine).bodyCount(), 0u);
}

} // namespace
