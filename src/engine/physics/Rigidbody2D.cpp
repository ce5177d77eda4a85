/*
 * Ties one Box2D body to the component's life: ensureBody() builds it from the stored settings,
 * activation and deactivation switch it on and off, and destruction takes it apart. Before the
 * body exists, setters only fill fields that ensureBody() reads and getters answer from the
 * transform or a default. Once it exists, they work on the body itself. Pushes go straight to a
 * body with colliders and otherwise wait in a list the physics world is told about. Angles are
 * degrees outside and radians in Box2D, converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsBridge.hpp"

namespace engine {

Rigidbody2D::~Rigidbody2D() = default;

physics::Body* Rigidbody2D::ensureBody() {
    // A repeat call hands back the same body, so a collider may ask for it before this component
    // is activated.
    if (body_) return body_;
    b2BodyDef def;
    def.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    Vec3 p = transform().position();
    def.position = {p.x, p.y};
    def.angle = transform().rotation() * kDegToRad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.linearVelocity = toB2(initialVelocity_);
    def.angularVelocity = initialAngularVelocity_ * kDegToRad;
    def.enabled = false; // switched on when the component goes live
    body_ = toHandle(PhysicsWorld::of(engine()).impl().createBody(def, gameObject()));
    PhysicsWorld::of(engine()).impl().addDynamic(*this);
    return body_;
}

void Rigidbody2D::systemActivate() {
    ensureBody();
    // Colliders below that came up first made their own static bodies; they move here.
    for (Collider2D* c : gameObject().getComponentsInChildren<Collider2D>(true)) {
        // Colliders already riding on this body are left alone; only those attached elsewhere are
        // refreshed.
        if (c->isActiveAndEnabled() && c->rigidbody_ != this) c->refresh();
    }
    toB2(body_)->SetEnabled(true);
    // writeBack() skips sleeping bodies, so one that was asleep when switched off must be woken to
    // drive the transform again.
    toB2(body_)->SetAwake(true);
}

// Two endings: a component that is merely disabled keeps its body, switched off, for the next
// activation, while a destroyed one gives the body up.
void Rigidbody2D::systemDeactivate() {
    pendingPushes_.clear();
    // Goes together with clearing the list: push() queues this body whenever the list is empty, so
    // an entry left in the queue could be doubled by the next push.
    PhysicsWorld::of(engine()).impl().cancelPushes(*this);
    if (!body_) return;
    if (alive()) {
        toB2(body_)->SetEnabled(false); // ends contacts with exits
        endTriggerPairs();
        return;
    }
    // Has to run before colliders_ is cleared, since it walks that list.
    endTriggerPairs();
    // Destroyed: the colliders that rode on this body lose their fixtures with it.
    for (Collider2D* c : colliders_) {
        // Destroying a Box2D body frees its fixtures too, so the colliders must drop their
        // pointers rather than keep dangling ones.
        c->fixtures_.clear();
        c->rigidbody_ = nullptr;
    }
    colliders_.clear();
    PhysicsWorld::of(engine()).impl().removeDynamic(*this);
    PhysicsWorld::of(engine()).impl().destroyBody(toB2(body_), gameObject());
    body_ = nullptr;
}

void Rigidbody2D::endTriggerPairs() {
    // Box2D ends this body's own contacts; those with the triggers outside it end here, the same way.
    StaticTriggers& triggers = PhysicsWorld::of(engine()).impl().triggers_;
    for (const Collider2D* c : colliders_) triggers.endPairsOf(*c);
}

void Rigidbody2D::writeBack() {
    b2Body* b = toB2(body_);
    // Box2D's step does not move a disabled or sleeping body, so there is no new pose to copy.
    if (!b || !b->IsEnabled() || !b->IsAwake()) return;
    b2Vec2 p = b->GetPosition();
    transform().setWorldPoseFromPhysics({p.x, p.y}, b->GetAngle() * kRadToDeg);
}

void Rigidbody2D::addForce(Vec2 force) {
    push({Push::Kind::Force, force, {}, 0.0f});
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    push({Push::Kind::Impulse, impulse, {}, 0.0f});
}

void Rigidbody2D::addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint) {
    push({Push::Kind::ImpulseAtPoint, impulse, worldPoint, 0.0f});
}

void Rigidbody2D::addAngularImpulse(float impulse) {
    push({Push::Kind::Angular, {}, {}, impulse});
}

void Rigidbody2D::push(const Push& p) {
    if (!isActiveAndEnabled()) return;
    // Until its colliders join at the next step the body has no mass, and Box2D would drop the push.
    if (body_ && !colliders_.empty()) {
        apply(p);
        return;
    }
    // Tested before the push is added, so only the first waiting push queues this body; later ones
    // just join the list.
    if (pendingPushes_.empty()) PhysicsWorld::of(engine()).impl().queuePushes(*this);
    pendingPushes_.push_back(p);
}

void Rigidbody2D::apply(const Push& p) {
    b2Body* b = toB2(body_);
    if (!b) return;
    // Woken, since Box2D drops impulses on a sleeping body.
    switch (p.kind) {
    case Push::Kind::Force:
        b->ApplyForceToCenter(toB2(p.amount), true);
        break;
    case Push::Kind::Impulse:
        b->ApplyLinearImpulseToCenter(toB2(p.amount), true);
        break;
    case Push::Kind::ImpulseAtPoint:
        b->ApplyLinearImpulse(toB2(p.amount), toB2(p.point), true);
        break;
    case Push::Kind::Angular:
        b->ApplyAngularImpulse(p.angular, true);
        break;
    }
}

void Rigidbody2D::applyPendingPushes() {
    std::vector<Push> pushes;
    // The member list is emptied before anything is applied, so the next push that has to wait
    // finds it empty and queues the body again. The pushes go out in the order they were given.
    pushes.swap(pendingPushes_);
    for (const Push& p : pushes) apply(p);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    b2Vec2 v = toB2(body_)->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!body_) {
        initialVelocity_ = v;
        return;
    }
    toB2(body_)->SetLinearVelocity(toB2(v));
    // Setting zero leaves a sleeping body asleep.
    if (v.lengthSquared() > 0.0f) toB2(body_)->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? toB2(body_)->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!body_) {
        initialAngularVelocity_ = degreesPerSecond;
        return;
    }
    toB2(body_)->SetAngularVelocity(degreesPerSecond * kDegToRad);
    if (degreesPerSecond != 0.0f) toB2(body_)->SetAwake(true);
}

Vec2 Rigidbody2D::worldCenter() const {
    if (!body_) return position();
    b2Vec2 c = toB2(body_)->GetWorldCenter();
    return {c.x, c.y};
}

float Rigidbody2D::inertia() const {
    return body_ ? toB2(body_)->GetInertia() : 0.0f;
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = toB2(body_)->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? toB2(body_)->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (body_) {
        toB2(body_)->SetGravityScale(s);
        // A sleeping body is not stepped, so it would not feel the new gravity until something
        // else woke it.
        toB2(body_)->SetAwake(true);
    }
}

void Rigidbody2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) {
        toB2(body_)->SetFixedRotation(on);
        // Box2D recomputes the mass from the fixtures' densities when this flag changes, which
        // wipes out an override, so it is put back here.
        applyMass();
    }
}

void Rigidbody2D::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (body_) {
        toB2(body_)->SetType(on ? b2_kinematicBody : b2_dynamicBody); // ends contacts with exits
        endTriggerPairs();
        // Changing the type also resets the mass. A kinematic body makes this call do nothing;
        // back on dynamic, the override is restored.
        applyMass();
    }
}

float Rigidbody2D::mass() const {
    return body_ ? toB2(body_)->GetMass() : (massOverride_ > 0.0f ? massOverride_ : 0.0f);
}

void Rigidbody2D::setMass(float m) {
    massOverride_ = m;
    applyMass();
}

void Rigidbody2D::applyMass() {
    // An override of zero or less, such as the initial -1, means the densities decide.
    if (!body_ || massOverride_ <= 0.0f || toB2(body_)->GetType() != b2_dynamicBody) return;
    b2MassData md;
    toB2(body_)->GetMassData(&md);
    float current = md.mass;
    // With no mass there is nothing to scale from, and the division below would be by zero.
    if (current <= 0.0f) return;
    float k = massOverride_ / current;
    // Inertia about the centre scales with the mass; GetMassData reports it about the body origin.
    float centreI = md.I - md.mass * b2Dot(md.center, md.center);
    md.mass = massOverride_;
    // Example: mass 2, centre (1, 0) and inertia 5 about the origin give 3 about the centre.
    // Overriding the mass with 4 makes k 2, so the result is 3 * 2 + 4 * 1 = 10.
    md.I = centreI * k + md.mass * b2Dot(md.center, md.center);
    toB2(body_)->SetMassData(&md);
}

void Rigidbody2D::setLinearDamping(float d) {
    linearDamping_ = d;
    if (body_) toB2(body_)->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDamping(float d) {
    angularDamping_ = d;
    if (body_) toB2(body_)->SetAngularDamping(d);
}

} // namespace engine
