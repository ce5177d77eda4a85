#pragma once

#include "engine/core/Math.hpp"

#include <box2d/box2d.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

/// Our side of Box2D: owns the b2World, creates bodies and fixtures for the physics components, counts
/// contacts per collider pair and sends trigger enter/stay/exit to the scripts of both objects.
///
/// Triggers: a pair in which at least one collider is a trigger reports; enter on the first touching contact
/// (a chain touched across several edges is one pair), exit on the last, stay every step for every live pair.
/// Disabling or destroying a collider ends its contacts with an exit. Game callbacks only ever run outside
/// `b2World::Step`, so they may change the world freely.
class PhysicsWorld : private b2ContactListener {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    b2World& world() { return *world_; }
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    /// One fixed step: Box2D step, transform write-back, trigger notifications.
    void step(float dt);
    /// Delivers contact events queued outside a step (exits from disabled or destroyed colliders).
    void flushEvents();
    /// Moves the bodies of `object` to its transform (a teleport: velocities are kept).
    void teleport(GameObject& object);

    std::size_t bodyCount() const { return static_cast<std::size_t>(world_->GetBodyCount()); }
    std::size_t touchingPairCount() const { return pairs_.size(); }

    // Used by the physics components.
    b2Body* createBody(const b2BodyDef& def, GameObject& owner);
    void destroyBody(b2Body* body, GameObject& owner);
    void addDynamic(Rigidbody2D& rb);
    void removeDynamic(Rigidbody2D& rb);
    /// Colliders and joints take their Box2D form at the next step, so fields set right after `addComponent`
    /// still count.
    void queueAttach(Collider2D& c);
    void queueAttach(HingeJoint2D& j);
    void cancelAttach(Collider2D& c);
    void cancelAttach(HingeJoint2D& j);
    /// Gives every queued collider and joint its Box2D form now.
    void attachPending();
    void addJoint(HingeJoint2D& j);
    void removeJoint(HingeJoint2D& j);

private:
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

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    static Pair pairOf(b2Contact* contact);
    void deliver(EventKind kind, Collider2D& receiver, Collider2D& other);
    void deliverStay(Collider2D& receiver, Collider2D& other);
    void dispatchEvents();

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::map<Pair, PairState> pairs_;
    std::vector<Event> events_;
    std::vector<Pair> stayScratch_;
    std::vector<Rigidbody2D*> moving_;
    std::vector<HingeJoint2D*> joints_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<HingeJoint2D*> pendingJoints_;
    bool dispatching_ = false;
};

} // namespace engine
