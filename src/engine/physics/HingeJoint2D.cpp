#include "engine/physics/HingeJoint2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

namespace engine {

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::systemActivate() {
    engine().physics().queueAttach(*this);
}

void HingeJoint2D::connect() {
    if (joint_ || !isActiveAndEnabled()) return;
    auto* own = getComponent<Rigidbody2D>();
    Rigidbody2D* other = connectedBody.get();
    if (!own || !other) return;
    b2Body* a = own->ensureBody();
    b2Body* b = other->ensureBody();
    if (!a || !b || a == b) return;
    b2RevoluteJointDef def;
    Vec2 world = transform().transformPoint(anchor);
    def.Initialize(a, b, {world.x, world.y});
    def.collideConnected = false;
    def.enableLimit = useLimits;
    def.lowerAngle = lowerAngle * kDegToRad;
    def.upperAngle = upperAngle * kDegToRad;
    joint_ = static_cast<b2RevoluteJoint*>(engine().physics().world().CreateJoint(&def));
    engine().physics().addJoint(*this);
}

void HingeJoint2D::systemDeactivate() {
    engine().physics().cancelAttach(*this);
    bodyGone();
}

bool HingeJoint2D::usesBody(const b2Body* body) const {
    return joint_ && (joint_->GetBodyA() == body || joint_->GetBodyB() == body);
}

void HingeJoint2D::bodyGone() {
    if (!joint_) return;
    engine().physics().world().DestroyJoint(joint_);
    joint_ = nullptr;
    engine().physics().removeJoint(*this);
}

} // namespace engine
