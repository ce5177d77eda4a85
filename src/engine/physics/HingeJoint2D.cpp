/*
 * Activation only queues the joint. The physics world later calls `connect`, after the waiting
 * colliders have attached. Switching the component off and destroying either body both end in
 * `bodyGone`, which frees the Box2D joint and clears the handle.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsBridge.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::systemActivate() {
    PhysicsWorld::of(engine()).impl().queueAttach(*this);
}

void HingeJoint2D::connect() {
    if (joint_ || !isActiveAndEnabled()) return;
    auto* own = getComponent<Rigidbody2D>();
    Rigidbody2D* other = connectedBody.get();
    if (!own || !other) return;
    b2Body* a = toB2(own->ensureBody());
    b2Body* b = toB2(other->ensureBody());
    if (!a || !b || a == b) return;
    // `Initialize` takes the reference angle from the bodies' present poses, so limits count from
    // here: a `lowerAngle` of -30 allows about -0.52 radians from this pose.
    b2RevoluteJointDef def;
    Vec2 world = transform().transformPoint(anchor);
    def.Initialize(a, b, {world.x, world.y});
    def.collideConnected = false;
    def.enableLimit = useLimits;
    def.lowerAngle = lowerAngle * kDegToRad;
    def.upperAngle = upperAngle * kDegToRad;
    joint_ =
        toHandle(static_cast<b2RevoluteJoint*>(PhysicsWorld::of(engine()).impl().world().CreateJoint(&def)));
    PhysicsWorld::of(engine()).impl().addJoint(*this);
}

void HingeJoint2D::systemDeactivate() {
    PhysicsWorld::of(engine()).impl().cancelAttach(*this);
    bodyGone();
}

bool HingeJoint2D::usesBody(const physics::Body* body) const {
    const b2Body* b = toB2(body);
    return joint_ && (toB2(joint_)->GetBodyA() == b || toB2(joint_)->GetBodyB() == b);
}

// Must take the joint out of the world's list, since `destroyBody` stays on the same index after
// calling this.
void HingeJoint2D::bodyGone() {
    if (!joint_) return;
    PhysicsWorld::of(engine()).impl().world().DestroyJoint(toB2(joint_));
    joint_ = nullptr;
    PhysicsWorld::of(engine()).impl().removeJoint(*this);
}

} // namespace engine
