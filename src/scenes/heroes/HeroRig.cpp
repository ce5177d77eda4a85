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

engine::Collider2D& addShape(engine::GameObject& o, const game::PartTraits& p, float grow) {
    switch (p.shape) {
    case game::PartShape::Circle: {
        auto& c = o.addComponent<engine::CircleCollider2D>();
        c.radius = p.size.x * 0.5f + grow;
        return c;
    }
    case game::PartShape::Polygon: {
        auto& c = o.addComponent<engine::PolygonCollider2D>();
        for (int i = 0; i < p.pointCount; ++i) {
            Vec2 v = p.points[static_cast<std::size_t>(i)];
            float len = v.length();
            c.points.push_back(len > 0.0f ? v * ((len + grow) / len) : v);
        }
        return c;
    }
    case game::PartShape::Box:
        break;
    }
    auto& c = o.addComponent<engine::BoxCollider2D>();
    c.size = p.size + Vec2{grow * 2.0f, grow * 2.0f};
    return c;
}

engine::Rigidbody2D& addBody(engine::GameObject& o, const game::PartTraits& p, const game::HeroTraits& h,
                             int group, float linearDamping, float angularDamping) {
    auto& rb = o.addComponent<engine::Rigidbody2D>();
    engine::Collider2D& solid = addShape(o, p, 0.0f);
    solid.group = static_cast<std::int16_t>(group);
    solid.friction = h.friction;
    solid.restitution = h.restitution;
    rb.setMass(p.mass);
    rb.setLinearDamping(linearDamping);
    rb.setAngularDamping(angularDamping);
    return rb;
}

} // namespace

int heroCollisionGroup(int kind) {
    return -(kind + 1);
}

HeroRig buildHeroRig(engine::GameObject& parent, int kind) {
    const game::HeroTraits& h = game::heroTraits(kind);
    engine::Engine& e = parent.engine();
    int group = heroCollisionGroup(kind);
    Vec2 start{layout::kHeroStartX, layout::kRampPoints[0].y + game::rigDepth(h) + layout::kHeroStartLift};

    engine::GameObject& rig = e.createObject(h.name, &parent);
    rig.transform().setLocalPosition(layout::kRigOrigin);
    rig.addComponent<game::Setup>();

    engine::GameObject& main = e.createObject("body", &rig);
    main.transform().setLocalPosition({start, 0.0f});
    engine::Rigidbody2D& mainBody = addBody(main, h.body, h, group, h.linearDamping, h.angularDamping);
    engine::Collider2D& trigger = addShape(main, h.body, h.triggerMargin);
    trigger.setTrigger(true);
    trigger.group = static_cast<std::int16_t>(group);
    trigger.density = 0.0f;
    auto& control = main.addComponent<game::GiraffeControl>();
    control.setEnabled(false);
    HeroRig built{&rig, &main, &mainBody, &control, {}};
    paintBody(main, h);
    buildThrustEffects(main, h);

    std::vector<engine::Rigidbody2D*> bodies{&mainBody};
    for (const game::PartTraits& p : h.parts) {
        engine::GameObject& part = e.createObject(p.name, &rig);
        part.transform().setLocalPosition({start + p.position, 0.0f});
        part.transform().setLocalRotation(p.rotation);
        bool tail = std::string_view(p.name).starts_with("tail");
        engine::Rigidbody2D& rb =
            addBody(part, p, h, group, tail ? h.tailDrag : h.partLinearDamping, h.partAngularDamping);
        rb.setFreezeRotation(true);
        auto& joint = part.addComponent<engine::HingeJoint2D>();
        joint.connectedBody = bodies.at(static_cast<std::size_t>(p.hingedTo));
        joint.anchor =
            part.transform().inverseTransformPoint(rig.transform().transformPoint(start + p.hinge));
        joint.useLimits = true;
        joint.lowerAngle = p.lowerAngle;
        joint.upperAngle = p.upperAngle;
        paintPart(part, h, p);
        // The scene points it at the status panel.
        built.parts.push_back(&part.addComponent<game::CollectWithOtherParts>());
        bodies.push_back(&rb);
    }
    return built;
}

} // namespace scenes
