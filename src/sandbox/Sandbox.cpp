/*
 * Builds a physics scene and reports on it as one line of JSON. A sum of two sines gives the
 * ground height, which the collider, the gates and the ground art share, so the drawing follows
 * the shape that is hit. The torso is made first, as the other parts are hinged to it, and the
 * pointers gathered on the way go to dressSandbox at the end. sandboxSummary keeps nothing from
 * the build: it finds the torso by name and the counters by component.
 */
#include "sandbox/Sandbox.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "sandbox/SandboxDressing.hpp"
#include "sandbox/TriggerCounter.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace sandbox {

using engine::Vec2;
using engine::Vec3;

namespace {

struct PartTraits {
    const char* name;
    Vec2 offset; // from the torso
    Vec2 size;
    Vec2 hinge; // joint point, torso space
};

/// `value` to the nearest 1/`steps`, so the summary stays short and readable.
double rounded(double value, double steps) {
    return std::round(value * steps) / steps;
}

// Torso first; then limbs hinged to it.
constexpr PartTraits kParts[] = {
    {kTorso, {0.0f, 0.0f}, {1.6f, 0.8f}, {0, 0}},
    {"head", {1.1f, 0.5f}, {0.6f, 0.6f}, {0.8f, 0.3f}},
    {"frontLegA", {0.6f, -0.7f}, {0.25f, 0.7f}, {0.6f, -0.4f}},
    {"frontLegB", {0.3f, -0.7f}, {0.25f, 0.7f}, {0.3f, -0.4f}},
    {"backLegA", {-0.4f, -0.7f}, {0.25f, 0.7f}, {-0.4f, -0.4f}},
    {"backLegB", {-0.7f, -0.7f}, {0.25f, 0.7f}, {-0.7f, -0.4f}},
    {"tail", {-1.1f, 0.2f}, {0.6f, 0.15f}, {-0.8f, 0.2f}},
    {"ear", {1.2f, 0.95f}, {0.15f, 0.35f}, {1.15f, 0.8f}},
};

} // namespace

float sandboxGroundHeight(float x) {
    return 2.0f * std::sin(x * 0.15f) + 0.8f * std::sin(x * 0.43f + 1.0f);
}

void buildSandbox(engine::Engine& engine) {
    engine::GameObject& ground = engine.createObject("ground");
    auto& chain = ground.addComponent<engine::EdgeCollider2D>();
    // One point every 2.5 units from -40 to 400, 177 in all; the spacing sets how closely the
    // collider follows the curve.
    for (float x = -40.0f; x <= 400.0f; x += 2.5f) chain.points.push_back({x, sandboxGroundHeight(x)});
    chain.friction = 0.6f;

    SandboxBodies bodies;
    bodies.ragdoll = &engine.createObject("ragdoll");
    bodies.ragdoll->transform().setPosition({0.0f, 12.0f});
    engine::Rigidbody2D* torso = nullptr;
    for (const PartTraits& p : kParts) {
        engine::GameObject& part = engine.createObject(p.name, bodies.ragdoll);
        part.transform().setLocalPosition({p.offset, 0.0f});
        auto& rb = part.addComponent<engine::Rigidbody2D>();
        auto& box = part.addComponent<engine::BoxCollider2D>();
        box.size = p.size;
        box.group = -1;
        box.density = 2.0f;
        // The null torso marks the first entry, so kTorso must head the table: the later parts
        // connect their joints to its body.
        if (!torso) {
            torso = &rb;
            bodies.torso = &part;
            rb.setVelocity({9.0f, 2.0f});
            auto& sensor = part.addComponent<engine::BoxCollider2D>();
            // The sensor is a tenth larger than the solid box: 1.6 by 0.8 becomes 1.76 by 0.88.
            sensor.size = p.size * 1.1f;
            sensor.setTrigger(true);
            sensor.group = -1;
            part.addComponent<TriggerCounter>();
        } else {
            auto& joint = part.addComponent<engine::HingeJoint2D>();
            joint.connectedBody = torso;
            // The table gives hinges in torso space, the joint wants them in the limb's own: the
            // head's (0.8, 0.3) less its offset (1.1, 0.5) gives (-0.3, -0.2).
            joint.anchor = p.hinge - p.offset;
            joint.useLimits = true;
            joint.lowerAngle = -35.0f;
            joint.upperAngle = 35.0f;
        }
    }

    // A few gates the ragdoll passes through.
    for (int i = 0; i < 5; ++i) {
        // Gates stand at x = 6, 15, 24, 33 and 42, each centre one radius above the ground, so the
        // circle reaches down to the curve.
        float x = 6.0f + 9.0f * static_cast<float>(i);
        engine::GameObject& gate = engine.createObject("gate");
        gate.transform().setPosition({x, sandboxGroundHeight(x) + 1.5f});
        auto& c = gate.addComponent<engine::CircleCollider2D>();
        c.radius = 1.5f;
        c.setTrigger(true);
        bodies.gates.push_back(&gate.addComponent<TriggerCounter>());
    }

    dressSandbox(engine, bodies);
}

std::string sandboxSummary(engine::Engine& engine) {
    int enters = 0, stays = 0, exits = 0, gates = 0;
    for (const auto& o : engine.objects()) {
        auto* t = o->getComponent<TriggerCounter>();
        if (!t) continue;
        // The torso's counter is reported on its own; the other counters add up to the gate total.
        if (o->name() == kTorso) {
            enters = t->enters;
            stays = t->stays;
            exits = t->exits;
        } else {
            gates += t->enters;
        }
    }
    // Stays at the origin when no torso is found.
    Vec3 pos{};
    if (engine::GameObject* torso = engine.find(kTorso)) pos = torso->transform().position();
    nlohmann::ordered_json j;
    j["scene"] = "sandbox";
    j["frames"] = engine.timeState().frameCount;
    j["seconds"] = rounded(engine.timeState().time, 1e3);
    j["enters"] = enters;
    j["stays"] = stays;
    j["exits"] = exits;
    j["gates"] = gates;
    j["x"] = rounded(pos.x, 1e4);
    j["y"] = rounded(pos.y, 1e4);
    return j.dump();
}

} // namespace sandbox
