#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsHandles.hpp"

#include <vector>

namespace engine {

class Collider2D;
class HingeJoint2D;
class PhysicsWorld;

/// A dynamic (or kinematic) physics body on this object; the transform follows it and teleports it as
/// Component.hpp says. Angles are degrees, counter-clockwise. Settings made before the body exists are kept
/// and applied when it is made.
/// @warning Pushes (forces and impulses) given before its colliders join wait for them; a body that is not
///   active and enabled ignores pushes.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    /// Continuous force for the next physics step, at the centre of mass.
    /// @warning A push waiting for the body's colliders does not show in `velocity()` until the next step.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);
    void addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint);
    /// Angular impulse in Box2D units (kg·m²/s); positive turns counter-clockwise.
    void addAngularImpulse(float impulse);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float speed() const { return velocity().length(); }
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    /// Body angle in degrees (not wrapped).
    float rotation() const;
    /// The centre of mass in world space.
    Vec2 worldCenter() const;
    /// Rotational inertia about the centre of mass (kg·m²).
    float inertia() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    bool freezeRotation() const { return freezeRotation_; }
    /// Box2D zeroes the angular velocity whenever this changes.
    void setFreezeRotation(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    float mass() const;
    /// Overrides the mass from the colliders' densities, keeping the shape of the inertia.
    void setMass(float m);
    void setLinearDamping(float d);
    void setAngularDamping(float d);
    float linearDamping() const { return linearDamping_; }
    float angularDamping() const { return angularDamping_; }

protected:
    void systemActivate() override;
    void systemDeactivate() override;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class PhysicsWorld;

    struct Push {
        enum class Kind { Force, Impulse, ImpulseAtPoint, Angular } kind;
        Vec2 amount;
        Vec2 point;
        float angular;
    };
    /// Makes the Box2D body now if it does not exist yet (colliders need it to attach).
    physics::Body* ensureBody();
    void writeBack();
    void endTriggerPairs();
    void applyMass();
    void push(const Push& p);
    void apply(const Push& p);
    void applyPendingPushes();

    physics::Body* body_ = nullptr;
    std::vector<Push> pendingPushes_;
    std::vector<Collider2D*> colliders_;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    bool kinematic_ = false;
    float massOverride_ = -1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    Vec2 initialVelocity_{};
    float initialAngularVelocity_ = 0.0f;
};

} // namespace engine
