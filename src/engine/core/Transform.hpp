#pragma once

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;

/// Position, rotation about z (degrees, counter-clockwise) and scale of an object relative to its parent.
/// World values compose parent to child. Setting a transform of an object with physics bodies in its subtree
/// teleports those bodies.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s);

    Vec3 position() const;
    void setPosition(Vec3 p);
    /// World rotation in degrees (not wrapped).
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;

    /// The object's x axis in world space (unit length).
    Vec2 right() const;
    /// The object's y axis in world space (unit length).
    Vec2 up() const;

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    /// Physics write-back: sets the world pose without teleporting this object's own body.
    void setWorldPoseFromPhysics(Vec2 p, float degrees);
    /// Forgets the cached world pose of this object and of its subtree.
    void invalidate();

private:
    void changed();
    /// Recomputes the cached world pose when it is stale.
    void refresh() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    // World pose, cached: read far more often than set. A stale parent means a stale subtree.
    mutable bool dirty_ = true;
    mutable Vec3 position_{};
    mutable float rotation_ = 0.0f;
    mutable Vec2 scale_{1.0f, 1.0f};
};

} // namespace engine
