#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Simulation.hpp"

#include <cstddef>
#include <memory>

namespace engine {

class Engine;
class GameObject;

/// The engine's physics: owns the Box2D world behind the physics components, counts contacts per collider
/// pair and sends the trigger hooks (rules in Component.hpp). Game code only tunes the world here; the
/// components do the rest.
class PhysicsWorld final : public Simulation {
public:
    /// The engine's physics world, made and handed to the engine the first time anything asks for it.
    static PhysicsWorld& of(Engine& engine);

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    /// Bodies at rest fall asleep by default (cheaper steps); benchmarks keep every body awake.
    void setAllowSleeping(bool on);

    /// Starts over with a fresh Box2D world (same gravity and sleeping) when nothing lives in this one: a
    /// scene then plays the same whatever ran before it (Box2D's own id pools and lists keep a history).
    /// Nothing happens while a body, joint or contact is still around.
    void renew() override;

    std::size_t bodyCount() const;
    std::size_t touchingPairCount() const;
    /// Wall-clock seconds spent inside Box2D's own step so far: what benchmarks weigh the engine against.
    double box2dSeconds() const;

    // The engine's frame loop drives these (see Simulation).
    void attachPending() override;
    void step(float dt) override;
    void flushEvents() override;
    void teleport(GameObject& object) override;

    /// The Box2D side, seen only by the physics sources.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
