#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PhysicsHandles.hpp"

namespace engine {

class Rigidbody2D;

/// A revolute joint between the body on this object and `connectedBody`, at `anchor` (a point in this
/// object's space), with optional angle limits in degrees relative to the pose at creation. Connected parts
/// do not collide with each other.
/// @warning A joint takes its physics form at the next step (see Component.hpp).
class HingeJoint2D : public Component {
public:
    ~HingeJoint2D() override;

    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor{};
    bool useLimits = false;
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;

    bool connected() const { return joint_ != nullptr; }

protected:
    void systemActivate() override;
    void systemDeactivate() override;

private:
    friend class PhysicsWorld;
    void connect();
    /// Called by the physics world when one of the two bodies goes away.
    void bodyGone();
    bool usesBody(const physics::Body* body) const;

    physics::Joint* joint_ = nullptr;
};

} // namespace engine
