#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

namespace engine {

namespace {
b2Vec2 b2(Vec2 v) {
    return {v.x, v.y};
}
} // namespace

Rigidbody2D::~Rigidbody2D() = default;

b2Body* Rigidbody2D::ensureBody() {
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
    def.linearVelocity = b2(initialVelocity_);
    def.angularVelocity = initialAngularVelocity_ * kDegToRad;
    def.enabled = false; // switched on when the component goes live
    body_ = engine().physics().createBody(def, gameObject());
    engine().physics().addDynamic(*this);
    return body_;
}

void Rigidbody2D::systemActivate() {
    ensureBody();
    // Colliders below that came up first made their own static bodies; they move here.
    for (Collider2D* c : gameObject().getComponentsInChildren<Collider2D>(true)) {
        if (c->isActiveAndEnabled() && c->rigidbody_ != this) c->refresh();
    }
    body_->SetEnabled(true);
    body_->SetAwake(true);
}

void Rigidbody2D::systemDeactivate() {
    if (!body_) return;
    if (alive()) {
        body_->SetEnabled(false); // ends contacts with exits
        return;
    }
    // Destroyed: the colliders that rode on this body lose their fixtures with it.
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->rigidbody_ = nullptr;
    }
    colliders_.clear();
    engine().physics().removeDynamic(*this);
    engine().physics().destroyBody(body_, gameObject());
    body_ = nullptr;
}

void Rigidbody2D::writeBack() {
    if (!body_ || !body_->IsEnabled() || !body_->IsAwake()) return;
    b2Vec2 p = body_->GetPosition();
    transform().setWorldPoseFromPhysics({p.x, p.y}, body_->GetAngle() * kRadToDeg);
}

void Rigidbody2D::addForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(b2(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(b2(impulse), true);
}

void Rigidbody2D::addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint) {
    if (body_) body_->ApplyLinearImpulse(b2(impulse), b2(worldPoint), true);
}

void Rigidbody2D::addAngularImpulse(float impulse) {
    if (body_) body_->ApplyAngularImpulse(impulse, true);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!body_) {
        initialVelocity_ = v;
        return;
    }
    body_->SetLinearVelocity(b2(v));
    if (v.lengthSquared() > 0.0f) body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!body_) {
        initialAngularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    if (degreesPerSecond != 0.0f) body_->SetAwake(true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (body_) {
        body_->SetGravityScale(s);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) {
        body_->SetFixedRotation(on);
        applyMass();
    }
}

void Rigidbody2D::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (body_) {
        body_->SetType(on ? b2_kinematicBody : b2_dynamicBody);
        applyMass();
    }
}

float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : (massOverride_ > 0.0f ? massOverride_ : 0.0f);
}

void Rigidbody2D::setMass(float m) {
    massOverride_ = m;
    applyMass();
}

void Rigidbody2D::applyMass() {
    if (!body_ || massOverride_ <= 0.0f || body_->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body_->GetMassData(&md);
    float current = md.mass;
    if (current <= 0.0f) return;
    float k = massOverride_ / current;
    // Inertia about the centre scales with the mass; GetMassData reports it about the body origin.
    float centreI = md.I - md.mass * b2Dot(md.center, md.center);
    md.mass = massOverride_;
    md.I = centreI * k + md.mass * b2Dot(md.center, md.center);
    body_->SetMassData(&md);
}

void Rigidbody2D::setLinearDamping(float d) {
    linearDamping_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDamping(float d) {
    angularDamping_ = d;
    if (body_) body_->SetAngularDamping(d);
}

} // namespace engine
