// The raw Box2D step of a world like a jump's against the engine's full fixed step of the same world
// (components, step, trigger dispatch, transform write-back).
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kGroundVertices = 4000;
constexpr float kGroundSpacing = 2.5f;
constexpr int kPickups = 50;
constexpr int kLimbs = 7;

float groundY(float x) {
    return 1.5f * std::sin(x * 0.05f);
}
engine::Vec2 limbOffset(int i) {
    return {-1.2f + 0.4f * static_cast<float>(i), -0.8f};
}

void BM_RawBox2DStep(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    world.SetAllowSleeping(false);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    std::vector<b2Vec2> pts;
    for (int i = kGroundVertices - 1; i >= 0; --i) {
        float x = -100.0f + kGroundSpacing * static_cast<float>(i);
        pts.push_back({x, groundY(x)});
    }
    b2ChainShape chain;
    chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), pts[0] + b2Vec2(1, 0),
                      pts.back() - b2Vec2(1, 0));
    ground->CreateFixture(&chain, 0.0f);

    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = {0.0f, 6.0f};
    b2Body* torso = world.CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(0.9f, 0.4f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1.0f;
    fd.filter.groupIndex = -1;
    torso->CreateFixture(&fd);
    b2CircleShape sensor;
    sensor.m_radius = 1.1f;
    b2FixtureDef sd;
    sd.shape = &sensor;
    sd.isSensor = true;
    sd.filter.groupIndex = -1;
    torso->CreateFixture(&sd);
    for (int i = 0; i < kLimbs; ++i) {
        engine::Vec2 o = limbOffset(i);
        b2BodyDef ld = bd;
        ld.position = {o.x, 6.0f + o.y};
        b2Body* limb = world.CreateBody(&ld);
        b2PolygonShape lb;
        lb.SetAsBox(0.12f, 0.35f);
        b2FixtureDef lfd = fd;
        lfd.shape = &lb;
        limb->CreateFixture(&lfd);
        b2RevoluteJointDef jd;
        jd.Initialize(torso, limb, {o.x, 6.0f + o.y + 0.3f});
        jd.enableLimit = true;
        jd.lowerAngle = -0.6f;
        jd.upperAngle = 0.6f;
        world.CreateJoint(&jd);
    }
    for (int i = 0; i < kPickups; ++i) {
        b2BodyDef pd;
        pd.position = {2.0f * static_cast<float>(i), 3.0f};
        b2Body* p = world.CreateBody(&pd);
        b2CircleShape c;
        c.m_radius = 0.5f;
        b2FixtureDef pf;
        pf.shape = &c;
        pf.isSensor = true;
        p->CreateFixture(&pf);
    }
    torso->SetLinearVelocity({8.0f, 0.0f});
    for (auto _ : state) {
        torso->ApplyForceToCenter({20.0f, 0.0f}, true);
        world.Step(0.02f, 8, 3);
    }
}

struct Push : engine::Component {
    engine::Rigidbody2D* rb = nullptr;
    void fixedUpdate() override { rb->addForce({20.0f, 0.0f}); }
};

struct Counter : engine::Component {
    int n = 0;
    void onTriggerEnter2D(engine::Collider2D&) override { ++n; }
    void onTriggerStay2D(engine::Collider2D&) override { ++n; }
};

void BM_EngineFixedStep(benchmark::State& state) {
    engine::Engine engine;
    engine.physics().setAllowSleeping(false);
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
            p.transform().setPosition({2.0f * static_cast<float>(i), 3.0f});
            auto& c = p.addComponent<engine::CircleCollider2D>();
            c.radius = 0.5f;
            c.setTrigger(true);
            p.addComponent<Counter>();
        }
    });
    for (auto _ : state) engine.frame(engine::Time::kFixedDeltaTime);
}

BENCHMARK(BM_RawBox2DStep)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFixedStep)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
