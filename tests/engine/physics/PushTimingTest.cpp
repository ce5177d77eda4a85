#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

// Game code includes only these: none of them may bring Box2D in.
#ifdef B2_MATH_H
#error "a public physics header includes Box2D"
#endif

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::Engine;
using engine::Rigidbody2D;
using engine::Vec2;

/// Gives its body one push in its first `start`, before the body's colliders have joined it.
struct PushOnStart : engine::Component {
    std::function<void(Rigidbody2D&)> push;
    void start() override { push(*getComponent<Rigidbody2D>()); }
};

struct PushCase {
    const char* title;
    std::function<void(Rigidbody2D&)> push;
    Vec2 velocity;        // expected right after the first step, for a body of mass 2
    float angularDegrees; // expected angular velocity
};

class EarlyPush : public ::testing::TestWithParam<PushCase> {};

// The body is made, pushed and stepped in one frame: the push must survive the wait for its colliders.
TEST_P(EarlyPush, ActsOnceTheBodyHasItsColliders) {
    Engine e;
    engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
    engine::GameObject& crate = e.createObject("crate");
    auto& rb = crate.addComponent<Rigidbody2D>();
    rb.setAngularDamping(0.0f);
    crate.addComponent<engine::BoxCollider2D>().size = {2.0f, 1.0f}; // density 1: mass 2
    crate.addComponent<PushOnStart>().push = GetParam().push;

    e.frame(0.01f); // half a step: `start` and `update` run, no physics step yet
    EXPECT_EQ(rb.velocity(), Vec2{}) << "waiting for the next step";
    e.frame(0.01f);
    ASSERT_FLOAT_EQ(rb.mass(), 2.0f);
    EXPECT_NEAR(rb.velocity().x, GetParam().velocity.x, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, GetParam().velocity.y, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity(), GetParam().angularDegrees, 1e-2f);
}

const PushCase kPushes[] = {
    {"impulse",
     [](Rigidbody2D& rb) {
         rb.addImpulse({4.0f, 0.0f});
     },
     {2.0f, 0.0f},
     0.0f},
    // A force acts for one step of 0.02 s: 100 N on 2 kg gives 1 m/s.
    {"force",
     [](Rigidbody2D& rb) {
         rb.addForce({0.0f, 100.0f});
     },
     {0.0f, 1.0f},
     0.0f},
    {"twoInOrder",
     [](Rigidbody2D& rb) {
         rb.addImpulse({4.0f, 0.0f});
         rb.addImpulse({-2.0f, 2.0f});
     },
     {1.0f, 1.0f},
     0.0f},
    // At the top edge's middle, straight right: turns clockwise. I = m (w² + h²) / 12 = 2 * 5 / 12.
    {"impulseAtPoint",
     [](Rigidbody2D& rb) {
         rb.addImpulseAtPoint({1.0f, 0.0f}, {0.0f, 0.5f});
     },
     {0.5f, 0.0f},
     -0.5f / (10.0f / 12.0f) * engine::kRadToDeg},
    {"angular",
     [](Rigidbody2D& rb) { rb.addAngularImpulse(1.0f); },
     {},
     1.0f / (10.0f / 12.0f) * engine::kRadToDeg},
};

INSTANTIATE_TEST_SUITE_P(Physics, EarlyPush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(EarlyPush, AnInactiveBodyIgnoresPushes) {
    Engine e;
    engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
    engine::GameObject& crate = e.createObject("crate");
    crate.setActive(false);
    auto& rb = crate.addComponent<Rigidbody2D>();
    crate.addComponent<engine::BoxCollider2D>();
    rb.addImpulse({4.0f, 0.0f});
    e.frame(0.02f);
    crate.setActive(true);
    e.frame(0.02f);
    EXPECT_EQ(rb.velocity(), Vec2{}) << "a push is no order kept for later";
}

} // namespace
