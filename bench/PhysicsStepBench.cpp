// The engine's full frame (components, step, trigger dispatch, transform write-back) against Box2D's own step
// of the very same world, built by the engine: each pair of timed windows starts from two fresh copies of it.
// The engine tests bodiless triggers (the coins) itself, so Box2D's copy gets them as the static sensor
// bodies Box2D alone would need.
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsBridge.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kGroundVertices = 4000;
constexpr float kGroundSpacing = 2.5f;
constexpr int kPickups = 50;
constexpr float kPickupSpacing = 2.0f;
constexpr float kPickupY = 3.0f;
constexpr float kPickupRadius = 0.5f;
constexpr int kLimbs = 7;

float groundY(float x) {
    return 1.5f * std::sin(x * 0.05f);
}
engine::Vec2 limbOffset(int i) {
    return {-1.2f + 0.4f * static_cast<float>(i), -0.8f};
}

struct Counter : engine::Component {
    int n = 0;
    void onTriggerEnter2D(engine::Collider2D&) override { ++n; }
    void onTriggerStay2D(engine::Collider2D&) override { ++n; }
};

constexpr float kPush = 20.0f;

struct Push : engine::Component {
    engine::Rigidbody2D* rb = nullptr;
    void fixedUpdate() override { rb->addForce({kPush, 0.0f}); }
};

void buildRigWorld(engine::Engine& engine) {
    engine::PhysicsWorld::of(engine).setAllowSleeping(false);
    engine.batch([&] {
        auto& chain = engine.createObject("ground").addComponent<engine::EdgeCollider2D>();
        for (int i = 0; i < kGroundVertices; ++i) {
            float x = -100.0f + kGroundSpacing * static_cast<float>(i);
            chain.points.push_back({x, groundY(x)});
        }
        engine::GameObject& rig = engine.createObject("rig");
        engine::GameObject& body = engine.createObject("body", &rig);
        body.transform().setPosition({0.0f, 6.0f});
        auto& torso = body.addComponent<engine::Rigidbody2D>();
        torso.setVelocity({8.0f, 0.0f});
        auto& box = body.addComponent<engine::BoxCollider2D>();
        box.size = {1.8f, 0.8f};
        box.group = -1;
        auto& sensor = body.addComponent<engine::CircleCollider2D>();
        sensor.radius = 1.1f;
        sensor.setTrigger(true);
        sensor.group = -1;
        body.addComponent<Push>().rb = &torso;
        body.addComponent<Counter>();
        for (int i = 0; i < kLimbs; ++i) {
            engine::Vec2 o = limbOffset(i);
            engine::GameObject& limb = engine.createObject("limb", &rig);
            limb.transform().setPosition({o.x, 6.0f + o.y});
            limb.addComponent<engine::Rigidbody2D>();
            auto& lb = limb.addComponent<engine::BoxCollider2D>();
            lb.size = {0.24f, 0.7f};
            lb.group = -1;
            auto& j = limb.addComponent<engine::HingeJoint2D>();
            j.connectedBody = &torso;
            j.anchor = {0.0f, 0.3f};
            j.useLimits = true;
            j.lowerAngle = -34.4f;
            j.upperAngle = 34.4f;
        }
        for (int i = 0; i < kPickups; ++i) {
            engine::GameObject& p = engine.createObject("coin");
            p.transform().setPosition({kPickupSpacing * static_cast<float>(i), kPickupY});
            auto& c = p.addComponent<engine::CircleCollider2D>();
            c.radius = kPickupRadius;
            c.setTrigger(true);
            p.addComponent<Counter>();
        }
    });
    // One frame gives the colliders and joints their Box2D form.
    engine.frame(engine::Time::kFixedDeltaTime);
}

/// The coins as Box2D alone holds them: a static body with a sensor circle each.
void addBox2dPickups(b2World& world) {
    for (int i = 0; i < kPickups; ++i) {
        b2BodyDef def;
        def.position.Set(kPickupSpacing * static_cast<float>(i), kPickupY);
        b2CircleShape circle;
        circle.m_radius = kPickupRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
}

/// The torso: the one body with a box and a sensor.
b2Body* torsoOf(b2World& world) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        int fixtures = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
        if (b->GetType() == b2_dynamicBody && fixtures == 2) return b;
    }
    return nullptr;
}

using Clock = std::chrono::steady_clock;

/// Steps per timed window: the rig lands on the ground and slides along it, as in a jump.
constexpr int kWindow = 150;

// Out of line, so that an instruction profile shows the two windows apart.
[[gnu::noinline]] void engineWindow(engine::Engine& engine) {
    for (int i = 0; i < kWindow; ++i) engine.frame(engine::Time::kFixedDeltaTime);
}

[[gnu::noinline]] void box2dWindow(b2World& world, b2Body& torso) {
    for (int i = 0; i < kWindow; ++i) {
        torso.ApplyForceToCenter({kPush, 0.0f}, true);
        world.Step(engine::Time::kFixedDeltaTime, 8, 3);
    }
}

/// Times `kWindow` engine frames of one fresh world and `kWindow` bare Box2D steps (with the same push) of
/// another, in turns first and second; the reported time is the engine's, `engine_over_box2d` the ratio of
/// the two sums.
void BM_EngineVsBox2DSameWorld(benchmark::State& state) {
    double engineSeconds = 0.0;
    double box2dSeconds = 0.0;
    long round = 0;
    for (auto _ : state) {
        engine::Engine viaEngine;
        buildRigWorld(viaEngine);
        engine::Engine bare;
        buildRigWorld(bare);
        b2World& world = engine::PhysicsWorld::of(bare).impl().world();
        world.SetContactListener(nullptr);
        addBox2dPickups(world);
        b2Body* torso = torsoOf(world);

        // Turns about which goes first, so a warm cache or a clock step favours neither.
        const bool engineFirst = (round++ % 2) == 0;
        const auto timeEngine = [&] {
            const auto t0 = Clock::now();
            engineWindow(viaEngine);
            return std::chrono::duration<double>(Clock::now() - t0).count();
        };
        const auto timeBox2d = [&] {
            const auto t0 = Clock::now();
            box2dWindow(world, *torso);
            return std::chrono::duration<double>(Clock::now() - t0).count();
        };
        double e = 0.0;
        double b = 0.0;
        if (engineFirst) {
            e = timeEngine();
            b = timeBox2d();
        } else {
            b = timeBox2d();
            e = timeEngine();
        }
        engineSeconds += e;
        box2dSeconds += b;
        state.SetIterationTime(e);
        benchmark::DoNotOptimize(torso->GetPosition());
    }
    state.counters["engine_us_per_step"] = engineSeconds * 1e6 / (kWindow * state.iterations());
    state.counters["box2d_us_per_step"] = box2dSeconds * 1e6 / (kWindow * state.iterations());
    state.counters["engine_over_box2d"] = engineSeconds / box2dSeconds;
}

BENCHMARK(BM_EngineVsBox2DSameWorld)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
