/*
 * Turns a hero's trait table into a physics rig: a main body plus parts, each with its own rigid
 * body and collider, hinged to a body built before it. The main body comes first because the
 * controller, the thrust effects and the hinges all need it. The parts then follow in table order,
 * each registered with the controller and in the returned rig. All colliders of one rig share a
 * collision group.
 */
#include "scenes/heroes/HeroRig.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/CollectWithOtherParts.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/Setup.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/heroes/HeroArt.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <string_view>
#include <vector>

namespace scenes {

using engine::Vec2;

namespace {

// The meaning of `size` depends on the shape: a circle reads only x, as a diameter (2.0 gives
// radius 1.0), a box takes both sides, and a polygon ignores it and uses the first `pointCount`
// points.
engine::Collider2D& addShape(engine::GameObject& o, const game::PartTraits& p) {
    switch (p.shape) {
    case game::PartShape::Circle: {
        auto& c = o.addComponent<engine::CircleCollider2D>();
        c.radius = p.size.x * 0.5f;
        return c;
    }
    case game::PartShape::Polygon: {
        auto& c = o.addComponent<engine::PolygonCollider2D>();
        for (int i = 0; i < p.pointCount; ++i) c.points.push_back(p.points[static_cast<std::size_t>(i)]);
        return c;
    }
    case game::PartShape::Box:
        break;
    }
    auto& c = o.addComponent<engine::BoxCollider2D>();
    c.size = p.size;
    return c;
}

// Friction and bounce come from the hero and mass from the part, but damping is passed in, because
// the main body, limbs and tail each use different values.
engine::Rigidbody2D& addBody(engine::GameObject& o, const game::PartTraits& p, const game::HeroTraits& h,
                             int group, float linearDamping, float angularDamping) {
    auto& rb = o.addComponent<engine::Rigidbody2D>();
    engine::Collider2D& solid = addShape(o, p);
    solid.group = static_cast<std::int16_t>(group);
    solid.friction = h.friction;
    solid.restitution = h.restitution;
    rb.setMass(p.mass);
    rb.setLinearDamping(linearDamping);
    rb.setAngularDamping(angularDamping);
    return rb;
}

/// How far below the lowest foot the contact trigger reaches: feet rest a skin above the ground and swing up
/// a little on their hinges, and the hero must still read as standing on the ground.
constexpr float kFootReach = 0.15f;

/// The main body's contact trigger: the body's width, from above its back down past its feet, so the hero
/// touches the ground both when it stands on its legs and when it lies on its back.
void addContactTrigger(engine::GameObject& main, const game::HeroTraits& h, int group) {
    const float halfWidth = h.body.size.x * 0.5f + h.triggerMargin;
    // A circle's height is its diameter in x, as in `addShape`. With diameter 1, margin 0.1 and
    // rig depth 1.2, top is 0.6 and bottom -1.35, so the box is 1.95 high and its centre sits
    // 0.375 below the body's.
    const float top =
        (h.body.shape == game::PartShape::Circle ? h.body.size.x : h.body.size.y) * 0.5f + h.triggerMargin;
    const float bottom = -game::rigDepth(h) - kFootReach;
    auto& trigger = main.addComponent<engine::BoxCollider2D>();
    trigger.size = {halfWidth * 2.0f, top - bottom};
    trigger.offset = {0.0f, (top + bottom) * 0.5f};
    trigger.setTrigger(true);
    trigger.group = static_cast<std::int16_t>(group);
    // Without density the large box adds no weight to the main body.
    trigger.density = 0.0f;
}

} // namespace

// Adding 1 before negating keeps kind 0 out of group 0: kinds 0, 1 and 2 give -1, -2 and -3.
int heroCollisionGroup(int kind) {
    return -(kind + 1);
}

HeroRig buildHeroRig(engine::GameObject& parent, int kind) {
    const game::HeroTraits& h = game::heroTraits(kind);
    engine::Engine& e = parent.engine();
    int group = heroCollisionGroup(kind);
    // Main body's position in the rig's space: raising it by the rig's depth puts the lowest foot
    // just `kHeroStartLift` above the ramp's first point.
    Vec2 start{layout::kHeroStartX, layout::kRampPoints[0].y + game::rigDepth(h) + layout::kHeroStartLift};

    engine::GameObject& rig = e.createObject(h.name, &parent);
    rig.transform().setLocalPosition(layout::kRigOrigin);
    rig.addComponent<game::Setup>();

    engine::GameObject& main = e.createObject("body", &rig);
    main.transform().setLocalPosition({start, 0.0f});
    engine::Rigidbody2D& mainBody = addBody(main, h.body, h, group, h.linearDamping, h.angularDamping);
    addContactTrigger(main, h, group);
    auto& control = main.addComponent<game::GiraffeControl>();
    // Nothing in this builder switches the controller on again; whoever starts the run must do so.
    control.setEnabled(false);
    control.rampSpeed = layout::kRampPushPerKg * game::rigMass(h);
    control.rampSpeedGreitejimoKoef = layout::kRampPushGrowth;
    control.thrustBelowCentre = h.thrustLift;
    HeroRig built{&rig, &main, &mainBody, &control, {}};
    paintBody(main, h);
    const ThrustEffects effects = buildThrustEffects(main, h);
    control.fire = effects.fire;
    control.smoke = effects.smoke;
    control.arrows = effects.arrows;

    // `hingedTo` indexes this list: 0 is the main body and n the n-th part. A part may therefore
    // hinge only to an earlier one; `at` throws for an index not yet filled.
    std::vector<engine::Rigidbody2D*> bodies{&mainBody};
    for (const game::PartTraits& p : h.parts) {
        engine::GameObject& part = e.createObject(p.name, &rig);
        part.transform().setLocalPosition({start + p.position, 0.0f});
        part.transform().setLocalRotation(p.rotation);
        // The prefix matches both "tail" and "tailTip", which take the tail's drag as linear
        // damping.
        bool tail = std::string_view(p.name).starts_with("tail");
        engine::Rigidbody2D& rb =
            addBody(part, p, h, group, tail ? h.tailDrag : h.partLinearDamping, h.partAngularDamping);
        // While rotation is frozen the part cannot swing, whatever range the hinge limits below
        // allow.
        rb.setFreezeRotation(true);
        auto& joint = part.addComponent<engine::HingeJoint2D>();
        joint.connectedBody = bodies.at(static_cast<std::size_t>(p.hingedTo));
        // The hinge is given relative to the main body, the anchor in the part's own frame, so the
        // point goes through world space. The part's position and rotation must already be set, or
        // the anchor would land elsewhere.
        joint.anchor =
            part.transform().inverseTransformPoint(rig.transform().transformPoint(start + p.hinge));
        joint.useLimits = true;
        joint.lowerAngle = p.lowerAngle;
        joint.upperAngle = p.upperAngle;
        paintPart(part, h, p);
        // The scene points it at the status panel.
        auto& collect = part.addComponent<game::CollectWithOtherParts>();
        collect.gir = &control;
        // Part i of the table becomes `built.parts[i]` but `bodies[i + 1]`, since the main body
        // holds index 0.
        built.parts.push_back(&collect);
        control.parts.bodies.emplace_back(&rb);
        bodies.push_back(&rb);
    }
    return built;
}

} // namespace scenes
