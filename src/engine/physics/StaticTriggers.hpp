#pragma once

// Seen only by the physics sources, like PhysicsBridge.hpp.

#include "engine/physics/PhysicsHandles.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

class Collider2D;

/// Trigger colliders that no body carries (coins, boosts, rims). They push nothing, so they stay out of
/// Box2D: as static bodies each would cost a body, fixtures and a broad-phase proxy every time it is made,
/// and its place in Box2D's tree would set the order in which the solver meets the hero's contacts, so a
/// pickup far away could change a flight. Before every step they are tested against the fixtures of the
/// awake dynamic bodies as Box2D's overlap test would answer (see ShapeOverlap.hpp), at the moment Box2D
/// tests its sensors: a pair touches while the shapes overlap, a sleeping body keeps its pairs as they are,
/// kinematic and static ones touch none of them.
class StaticTriggers {
public:
    using Shapes = std::vector<std::unique_ptr<b2Shape>>;

    explicit StaticTriggers(PhysicsWorld::Impl& world);
    ~StaticTriggers();
    StaticTriggers(const StaticTriggers&) = delete;
    StaticTriggers& operator=(const StaticTriggers&) = delete;

    /// Whether no trigger is in play (switched-off ones may be kept for later).
    bool empty() const { return entries_.size() == parked_ && touching_.empty(); }
    /// Adds `trigger` with its shapes in the frame `pose` (where its static body would have been).
    physics::Trigger* add(Collider2D& trigger, const b2Transform& pose, b2Vec2 scale, Shapes shapes);
    /// Takes a trigger out, ending its pairs at once (their exits are queued).
    void remove(physics::Trigger* trigger);
    /// Moves a trigger to `pose` (a teleport); its pairs change at the next step.
    void move(physics::Trigger* trigger, const b2Transform& pose);
    /// Keeps a switched-off trigger's shapes for when it comes back, touching nothing meanwhile (its pairs
    /// end at once); `unpark` puts it back at `pose`. Shapes are kept only for the `scale` they were made at.
    void park(physics::Trigger* trigger);
    static bool parked(const physics::Trigger* trigger);
    static bool madeAt(const physics::Trigger* trigger, b2Vec2 scale);
    void unpark(physics::Trigger* trigger, const b2Transform& pose);
    /// Ends at once every pair of a dynamic body's collider whose fixtures go or stop counting.
    void endPairsOf(const Collider2D& other);
    /// Compares every trigger with the fixtures of the awake dynamic bodies of `world`.
    void update(b2World& world);

private:
    using Entry = physics::Trigger;
    struct Touch {
        Collider2D* trigger;
        Collider2D* other;
    };
    /// A fixture of an awake dynamic body, as one step sees it.
    struct Probe {
        b2Fixture* fixture;
        int32 child;
        const b2Transform* pose;
    };
    static bool before(const Touch& x, const Touch& y);
    void place(Entry& entry);
    void unplace(Entry& entry);
    void placeAt(Entry& entry, const b2Transform& pose);
    template <class Ends> void endPairsWhere(Ends ends);
    void endPairsWith(const Collider2D& trigger);
    void gather(const b2AABB& box);

    PhysicsWorld::Impl& world_;
    /// Every trigger, each knowing its index here.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t parked_ = 0;
    /// The triggers whose boxes reach into each column of the world, `first_` the leftmost, so a step looks
    /// only at those near the moving bodies.
    std::deque<std::vector<Entry*>> columns_;
    std::int64_t first_ = 0;
    /// Those too wide for the columns, or too far from the others.
    std::vector<Entry*> wide_;
    /// The pairs touching after the last step, in the order of their colliders' serials.
    std::vector<Touch> touching_;
    // Scratch of one step.
    std::vector<Touch> now_;
    std::vector<Touch> changed_;
    std::vector<const Collider2D*> asleep_;
    std::vector<Probe> probes_;
    std::vector<Entry*> near_;
    std::uint32_t gathering_ = 0;
};

} // namespace engine
