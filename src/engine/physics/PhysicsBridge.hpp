#pragma once

// Where our physics components meet Box2D. Only the physics sources include this header; every public header
// of the engine stays free of Box2D.

#include "engine/physics/PhysicsHandles.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/StaticTriggers.hpp"

#include <box2d/box2d.h>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

inline b2Body* toB2(physics::Body* b) {
    return reinterpret_cast<b2Body*>(b);
}
inline const b2Body* toB2(const physics::Body* b) {
    return reinterpret_cast<const b2Body*>(b);
}
inline physics::Body* toHandle(b2Body* b) {
    return reinterpret_cast<physics::Body*>(b);
}
inline b2Fixture* toB2(physics::Fixture* f) {
    return reinterpret_cast<b2Fixture*>(f);
}
inline physics::Fixture* toHandle(b2Fixture* f) {
    return reinterpret_cast<physics::Fixture*>(f);
}
inline b2RevoluteJoint* toB2(physics::Joint* j) {
    return reinterpret_cast<b2RevoluteJoint*>(j);
}
inline physics::Joint* toHandle(b2RevoluteJoint* j) {
    return reinterpret_cast<physics::Joint*>(j);
}
inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
/// Where a body of `object` would stand: its world position and rotation.
b2Transform poseOf(const GameObject& object);

/// Owns the b2World, creates bodies for the components, and turns Box2D's contact reports into trigger hooks,
/// only ever outside `b2World::Step`.
struct PhysicsWorld::Impl : private b2ContactListener {
    explicit Impl(Engine& engine);
    ~Impl() override;

    b2World& world() { return *world_; }
    /// See `PhysicsWorld::renew`.
    void renew();
    b2Body* createBody(const b2BodyDef& def, GameObject& owner);
    void destroyBody(b2Body* body, GameObject& owner);
    /// A trigger collider with no body to carry it joins the static triggers (counted as a body of `owner`,
    /// so that moving the object moves it).
    physics::Trigger* addTrigger(Collider2D& c, const b2Transform& pose, b2Vec2 scale,
                                 StaticTriggers::Shapes shapes);
    void removeTrigger(physics::Trigger* trigger, GameObject& owner);
    /// A trigger switched off keeps its shapes (see StaticTriggers::park) and no longer counts as a body.
    void parkTrigger(physics::Trigger* trigger, GameObject& owner);
    void unparkTrigger(physics::Trigger* trigger, GameObject& owner);
    void addDynamic(Rigidbody2D& rb);
    void removeDynamic(Rigidbody2D& rb);
    /// Colliders and joints wait for the next step (see Component.hpp).
    void queueAttach(Collider2D& c);
    void queueAttach(HingeJoint2D& j);
    void cancelAttach(Collider2D& c);
    void cancelAttach(HingeJoint2D& j);
    /// A body whose pushes wait for its colliders (applied by `attachPending`).
    void queuePushes(Rigidbody2D& rb);
    void cancelPushes(Rigidbody2D& rb);
    void addJoint(HingeJoint2D& j);
    void removeJoint(HingeJoint2D& j);

    void attachPending();
    void step(float dt);
    void dispatchEvents();
    void teleport(GameObject& object);

    enum class EventKind { Enter, Exit };
    struct Event {
        EventKind kind;
        Collider2D* a;
        Collider2D* b;
        bool entered; ///< for exits: whether the enter was delivered
    };
    struct PairState {
        int count = 0;
        bool entered = false;
    };
    using Pair = std::pair<Collider2D*, Collider2D*>;
    /// Pairs in the order their colliders were made, so reports come in the same order in every process.
    struct PairLess {
        bool operator()(const Pair& x, const Pair& y) const;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    static Pair ordered(Collider2D* a, Collider2D* b);
    static Collider2D* colliderOf(b2Fixture& f);
    /// One more (or one less) touching fixture pair between two colliders: the first sends the enter, the
    /// last the exit.
    void beginPair(Collider2D* a, Collider2D* b);
    void endPair(Collider2D* a, Collider2D* b);
    void deliver(EventKind kind, Collider2D& receiver, Collider2D& other);
    void deliverStay(Collider2D& receiver, Collider2D& other);

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    /// Whether a pair whose enter was delivered still touches.
    bool stillTouching(const Pair& p) const;

    StaticTriggers triggers_{*this};
    std::map<Pair, PairState, PairLess> pairs_;
    // The pairs whose enter was delivered, in the map's order: what each step sends a stay to.
    std::vector<Pair> entered_;
    std::vector<Event> events_;
    std::vector<Pair> stayScratch_;
    std::vector<Rigidbody2D*> moving_;
    std::vector<HingeJoint2D*> joints_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<HingeJoint2D*> pendingJoints_;
    std::vector<Rigidbody2D*> pendingPushes_;
    double box2dSeconds_ = 0.0;
    bool dispatching_ = false;
};

} // namespace engine
