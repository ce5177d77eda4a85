#pragma once

namespace engine {

class GameObject;

/// What the frame loop asks of the world's physics. The physics builds on the core, so it plugs itself in
/// behind this interface on first use (`PhysicsWorld::of`) and the core never names it; an engine whose
/// scenes hold no physics component runs without one.
class Simulation {
public:
    virtual ~Simulation() = default;

    /// Gives every collider and joint added since the last step its physics form, then applies the pushes
    /// that waited for it.
    virtual void attachPending() = 0;
    /// One fixed step: physics step, transform write-back, trigger notifications.
    virtual void step(float dt) = 0;
    /// Delivers contact events queued outside a step (exits from disabled or destroyed colliders).
    virtual void flushEvents() = 0;
    /// Starts over with fresh state when nothing lives in the world any more (between scenes).
    virtual void renew() = 0;
    /// Moves the bodies of `object` to its transform (a teleport: velocities are kept).
    virtual void teleport(GameObject& object) = 0;
};

} // namespace engine
