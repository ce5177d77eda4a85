#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsHandles.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Rigidbody2D;

/// Base of the colliders. A collider attaches to the nearest body on its object or a parent; with none it
/// gets a static body of its own on its object, or, as a trigger, joins the static triggers that are kept
/// outside Box2D. `enabled` adds and removes its fixtures (ending contacts with exits). Shape data is cleaned
/// before it reaches Box2D, whose asserts stay on in release builds.
/// @warning A collider takes its physics form at the next step (see Component.hpp).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on);
    float friction = 0.4f;
    float restitution = 0.0f;
    float density = 1.0f;
    /// Colliders with the same negative group never touch each other (a ragdoll's parts).
    std::int16_t group = 0;
    Vec2 offset{};

    /// The body this collider is attached to, if it is a dynamic or kinematic one.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    /// Rebuilds the fixtures after a change to the shape's fields (a collider switched off and on again
    /// keeps the form it had).
    void refresh();

protected:
    /// Adds this collider's shapes in body-local coordinates; `toBody` maps object-local points there.
    struct Placement {
        Vec2 origin; ///< object origin in body space
        float angle; ///< object rotation relative to the body, degrees
        Vec2 scale;  ///< object scale relative to the body
        Vec2 map(Vec2 local) const;
    };
    /// The Box2D shapes a collider makes, known only to the physics sources.
    class Shapes;
    virtual void buildShapes(const Placement& toBody, Shapes& out) const = 0;

    void systemActivate() override;
    void systemDeactivate() override;

private:
    friend class Rigidbody2D;
    friend class PhysicsWorld;
    void attach();
    void detach();
    void dropTrigger();

    bool isTrigger_ = false;
    bool attachQueued_ = false;
    Rigidbody2D* rigidbody_ = nullptr;
    physics::Body* staticBody_ = nullptr;
    physics::Trigger* trigger_ = nullptr;
    std::vector<physics::Fixture*> fixtures_;
};

/// Axis-aligned (in object space) box of `size`, centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};

protected:
    void buildShapes(const Placement& toBody, Shapes& out) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void buildShapes(const Placement& toBody, Shapes& out) const override;
};

/// A convex polygon; more than 8 points are split into a fan of pieces.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

protected:
    void buildShapes(const Placement& toBody, Shapes& out) const override;
};

/// An open chain through `points` given left to right, solid on its upper side (ground and hills).
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    /// The neighbouring chain's points next to the ends, when chains are laid end to end: bodies then slide
    /// across the joint as over one chain. Without them the end edges are taken as running straight on.
    std::optional<Vec2> before;
    std::optional<Vec2> after;

protected:
    void buildShapes(const Placement& toBody, Shapes& out) const override;
};

} // namespace engine
