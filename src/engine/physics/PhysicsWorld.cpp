/*
 * Runs the physics step around Box2D and passes trigger contacts on to components. A step first
 * attaches what was queued, updates the static triggers, lets Box2D move the bodies, writes the
 * results back, then sends enters and exits, and last the stays. Contact reports only change the
 * pair counts and queue events, because they can arrive in the middle of a Box2D step; hooks run
 * later, from `dispatchEvents`. `pairs_` holds the touching pairs, and `entered_` is the sorted
 * list of those whose enter has been sent, so the two must change together.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsBridge.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <chrono>

namespace engine {

b2Transform poseOf(const GameObject& object) {
    const Vec3 p = object.transform().position();
    return b2Transform({p.x, p.y}, b2Rot(object.transform().rotation() * kDegToRad));
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (!engine.simulation()) engine.setSimulation(std::make_unique<PhysicsWorld>(engine));
    // Only this function hands the engine a simulation.
    return static_cast<PhysicsWorld&>(*engine.simulation());
}

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = impl_->world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
    impl_->world_->SetGravity(toB2(g));
}

void PhysicsWorld::setAllowSleeping(bool on) {
    impl_->world_->SetAllowSleeping(on);
}

void PhysicsWorld::renew() {
    impl_->renew();
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(impl_->world_->GetBodyCount());
}

// Counts pairs of colliders, not of fixtures. Box2D contacts between two solid fixtures are left
// out, since `BeginContact` drops them.
std::size_t PhysicsWorld::touchingPairCount() const {
    return impl_->pairs_.size();
}

double PhysicsWorld::box2dSeconds() const {
    return impl_->box2dSeconds_;
}

void PhysicsWorld::attachPending() {
    impl_->attachPending();
}

void PhysicsWorld::step(float dt) {
    impl_->step(dt);
}

void PhysicsWorld::flushEvents() {
    impl_->dispatchEvents();
}

void PhysicsWorld::teleport(GameObject& object) {
    impl_->teleport(object);
}

PhysicsWorld::Impl::Impl(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(this);
}

// Does nothing unless the world is empty, because bodies, joints and queued components would
// otherwise keep pointers into the world being replaced. Gravity and the sleeping setting carry
// over; the measured Box2D time keeps adding up.
void PhysicsWorld::Impl::renew() {
    if (world_->GetBodyCount() > 0 || !triggers_.empty() || !joints_.empty() || !pendingColliders_.empty() ||
        !pendingJoints_.empty() || !pendingPushes_.empty() || !pairs_.empty())
        return;
    auto fresh = std::make_unique<b2World>(world_->GetGravity());
    fresh->SetAllowSleeping(world_->GetAllowSleeping());
    fresh->SetContactListener(this);
    world_->SetContactListener(nullptr);
    world_ = std::move(fresh);
}

PhysicsWorld::Impl::~Impl() {
    // `world_` is declared before the pair and event containers, so it is destroyed after them.
    // Without this, a late contact report could reach containers that are already gone.
    world_->SetContactListener(nullptr);
}

b2Body* PhysicsWorld::Impl::createBody(const b2BodyDef& def, GameObject& owner) {
    owner.countBodies(1);
    return world_->CreateBody(&def);
}

void PhysicsWorld::Impl::destroyBody(b2Body* body, GameObject& owner) {
    owner.countBodies(-1);
    // Box2D frees the joints of a body with it; our joint components must let go first.
    for (std::size_t i = 0; i < joints_.size();) {
        HingeJoint2D* j = joints_[i];
        if (j->usesBody(toHandle(body))) {
            j->bodyGone(); // removes itself from joints_
        } else {
            // Only a joint that stays moves the index on. When the one at index 0 removes itself,
            // the next slides into index 0 and must be tested there.
            ++i;
        }
    }
    world_->DestroyBody(body); // ends its contacts: EndContact queues the exits
}

physics::Trigger* PhysicsWorld::Impl::addTrigger(Collider2D& c, const b2Transform& pose, b2Vec2 scale,
                                                 StaticTriggers::Shapes shapes) {
    c.gameObject().countBodies(1);
    return triggers_.add(c, pose, scale, std::move(shapes));
}

void PhysicsWorld::Impl::removeTrigger(physics::Trigger* trigger, GameObject& owner) {
    // A parked trigger already gave its count back in `parkTrigger`; subtracting again would leave
    // the owner one too low.
    if (!StaticTriggers::parked(trigger)) owner.countBodies(-1);
    triggers_.remove(trigger);
}

void PhysicsWorld::Impl::parkTrigger(physics::Trigger* trigger, GameObject& owner) {
    owner.countBodies(-1);
    triggers_.park(trigger);
}

void PhysicsWorld::Impl::unparkTrigger(physics::Trigger* trigger, GameObject& owner) {
    owner.countBodies(1);
    // Takes the owner's pose afresh, since `teleport` leaves parked triggers where they were.
    triggers_.unpark(trigger, poseOf(owner));
}

void PhysicsWorld::Impl::addDynamic(Rigidbody2D& rb) {
    // A body listed twice would be written back twice in each step.
    if (std::find(moving_.begin(), moving_.end(), &rb) == moving_.end()) moving_.push_back(&rb);
}

void PhysicsWorld::Impl::removeDynamic(Rigidbody2D& rb) {
    moving_.erase(std::remove(moving_.begin(), moving_.end(), &rb), moving_.end());
}

void PhysicsWorld::Impl::addJoint(HingeJoint2D& j) {
    joints_.push_back(&j);
}

void PhysicsWorld::Impl::removeJoint(HingeJoint2D& j) {
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

void PhysicsWorld::Impl::queueAttach(Collider2D& c) {
    // A placed coin set queues many colliders at once: the flag spares a search of the queue for each.
    if (c.attachQueued_) return;
    // The flag must match membership of the queue: set here, cleared in `cancelAttach` and just
    // before `attach`. Left set by mistake, it would keep the collider from ever being queued
    // again.
    c.attachQueued_ = true;
    pendingColliders_.push_back(&c);
}

void PhysicsWorld::Impl::queueAttach(HingeJoint2D& j) {
    if (std::find(pendingJoints_.begin(), pendingJoints_.end(), &j) == pendingJoints_.end())
        pendingJoints_.push_back(&j);
}

void PhysicsWorld::Impl::cancelAttach(Collider2D& c) {
    if (!c.attachQueued_) return;
    c.attachQueued_ = false;
    std::erase(pendingColliders_, &c);
}

void PhysicsWorld::Impl::cancelAttach(HingeJoint2D& j) {
    pendingJoints_.erase(std::remove(pendingJoints_.begin(), pendingJoints_.end(), &j), pendingJoints_.end());
}

void PhysicsWorld::Impl::attachPending() {
    // Colliders first: joints need the bodies' mass.
    std::vector<Collider2D*> colliders;
    // Each queue is swapped out before its loop, so a callee that queues more does not disturb the
    // iteration. A collider queued while colliders attach waits for the next call, but a push
    // queued then is still applied in this one.
    colliders.swap(pendingColliders_);
    for (Collider2D* c : colliders) {
        c->attachQueued_ = false;
        c->attach();
    }
    std::vector<HingeJoint2D*> joints;
    joints.swap(pendingJoints_);
    for (HingeJoint2D* j : joints) j->connect();
    // Pushes given before a body had its colliders act now that it has its mass.
    std::vector<Rigidbody2D*> pushed;
    pushed.swap(pendingPushes_);
    for (Rigidbody2D* rb : pushed) rb->applyPendingPushes();
}

void PhysicsWorld::Impl::queuePushes(Rigidbody2D& rb) {
    if (std::find(pendingPushes_.begin(), pendingPushes_.end(), &rb) == pendingPushes_.end())
        pendingPushes_.push_back(&rb);
}

void PhysicsWorld::Impl::cancelPushes(Rigidbody2D& rb) {
    std::erase(pendingPushes_, &rb);
}

void PhysicsWorld::Impl::step(float dt) {
    attachPending();
    // Box2D tests its own sensors at the start of its step, before it moves anything.
    triggers_.update(*world_);
    const auto before = std::chrono::steady_clock::now();
    // Runs 8 velocity and 3 position iterations. The clock covers this call alone, not the static
    // triggers or the hooks.
    world_->Step(dt, 8, 3);
    box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    // Written back before the events go out, so every hook of this step runs after all moving
    // bodies have been handled.
    for (Rigidbody2D* rb : moving_) rb->writeBack();
    dispatchEvents();
    // Stay for every pair still touching, after this step's enters and exits.
    // A callback may end pairs (destroying a collider ends its contacts at once): walk a copy.
    stayScratch_.assign(entered_.begin(), entered_.end());
    for (const Pair& p : stayScratch_) {
        if (!stillTouching(p)) continue; // ended by an earlier callback
        deliverStay(*p.first, *p.second);
        // The first hook may have ended the pair, so it is looked up again before the other side
        // is told.
        if (!stillTouching(p)) continue;
        deliverStay(*p.second, *p.first);
    }
    // Stay hooks can end or begin pairs; their events go out now instead of waiting for the next
    // step.
    dispatchEvents();
}

void PhysicsWorld::Impl::teleport(GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->alive()) continue;
        b2Body* body = nullptr;
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) body = toB2(rb->body_);
        if (auto* col = dynamic_cast<Collider2D*>(c.get())) {
            // Null for a collider carried by a rigidbody: it moves with that body and needs
            // nothing here.
            body = toB2(col->staticBody_);
            if (col->trigger_ && !StaticTriggers::parked(col->trigger_))
                triggers_.move(col->trigger_, poseOf(object));
        }
        if (!body) continue;
        Vec3 p = object.transform().position();
        body->SetTransform({p.x, p.y}, object.transform().rotation() * kDegToRad);
        // `SetTransform` does not wake a sleeping body, which could otherwise hang in the air at
        // its new place.
        body->SetAwake(true);
    }
}

bool PhysicsWorld::Impl::PairLess::operator()(const Pair& x, const Pair& y) const {
    // Reads both colliders, so a pair may stay in these containers only while its colliders are in
    // memory.
    const auto key = [](const Pair& p) { return std::pair{p.first->serial(), p.second->serial()}; };
    return key(x) < key(y);
}

bool PhysicsWorld::Impl::stillTouching(const Pair& p) const {
    // Works only while `entered_` is sorted by `PairLess`, which is why inserts and erases go
    // through `lower_bound`.
    return std::binary_search(entered_.begin(), entered_.end(), p, PairLess{});
}

PhysicsWorld::Impl::Pair PhysicsWorld::Impl::ordered(Collider2D* a, Collider2D* b) {
    // Gives both argument orders the same key: serials 7 and 3 become the pair 3, 7 either way.
    return a->serial() < b->serial() ? Pair{a, b} : Pair{b, a};
}

Collider2D* PhysicsWorld::Impl::colliderOf(b2Fixture& f) {
    // `Collider2D::attach` stores the collider's address in the fixture's user data. A null result
    // is ignored by `beginPair` and `endPair`.
    return reinterpret_cast<Collider2D*>(f.GetUserData().pointer);
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
    beginPair(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB()));
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
    endPair(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB()));
}

void PhysicsWorld::Impl::beginPair(Collider2D* a, Collider2D* b) {
    if (!a || !b || a == b) return;
    const Pair p = ordered(a, b);
    // A collider may have several fixtures. If two of them touch the same other collider, the
    // count goes 1, 2 and only the first queues an enter.
    if (++pairs_[p].count == 1) events_.push_back({EventKind::Enter, p.first, p.second, false});
}

void PhysicsWorld::Impl::endPair(Collider2D* a, Collider2D* b) {
    if (!a || !b) return;
    const Pair p = ordered(a, b);
    auto it = pairs_.find(p);
    if (it == pairs_.end()) return;
    // With two touching fixtures the count goes from 2 to 1 and nothing is sent; at 0 the pair
    // ends. `entered` is read before the erase makes the iterator invalid, and travels with the
    // event so that an exit whose enter was never sent can be dropped.
    if (--it->second.count <= 0) {
        bool entered = it->second.entered;
        pairs_.erase(it);
        if (entered) entered_.erase(std::lower_bound(entered_.begin(), entered_.end(), p, PairLess{}));
        events_.push_back({EventKind::Exit, p.first, p.second, entered});
    }
}

void PhysicsWorld::Impl::deliver(EventKind kind, Collider2D& receiver, Collider2D& other) {
    GameObject& obj = receiver.gameObject();
    if (!obj.activeInHierarchy()) return;
    // Index loop: a callback may add components; destroyed ones are skipped.
    const auto& comps = obj.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // Checked for each component, since an earlier hook may have destroyed this one or
        // switched the object off. `other` is not checked, because an exit may name a destroyed
        // collider.
        if (!c->alive() || !obj.activeInHierarchy()) continue;
        if (kind == EventKind::Enter) {
            c->onTriggerEnter2D(other);
        } else {
            c->onTriggerExit2D(other);
        }
    }
}

void PhysicsWorld::Impl::deliverStay(Collider2D& receiver, Collider2D& other) {
    if (!receiver.alive() || !other.alive()) return;
    GameObject& obj = receiver.gameObject();
    if (!obj.activeInHierarchy()) return;
    const auto& comps = obj.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // Unlike `deliver`, this stops calling hooks once `other` has been destroyed.
        if (c->alive() && obj.activeInHierarchy() && other.alive()) c->onTriggerStay2D(other);
    }
}

void PhysicsWorld::Impl::dispatchEvents() {
    if (dispatching_) return; // the outer loop picks up what callbacks queue
    dispatching_ = true;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // A copy, because hooks can queue events and make the vector reallocate. The loop rereads
        // the size, so those events are handled in this same pass.
        Event e = events_[i];
        if (e.kind == EventKind::Enter) {
            // A collider that is gone, or a pair that already ended again, gets no enter (and so no exit).
            auto it = pairs_.find({e.a, e.b});
            if (!e.a->alive() || !e.b->alive() || it == pairs_.end()) continue;
            if (!it->second.entered) {
                // Marked before the hooks run: if one of them ends the pair, `endPair` then queues
                // an exit that will be delivered. The iterator is not used after the hooks, which
                // may erase its entry.
                it->second.entered = true;
                entered_.insert(std::lower_bound(entered_.begin(), entered_.end(), it->first, PairLess{}),
                                it->first);
            }
            deliver(e.kind, *e.a, *e.b);
            if (e.a->alive() && e.b->alive()) deliver(e.kind, *e.b, *e.a);
        } else {
            // Exits reach the side that still exists; the other may be a destroyed collider, still in memory
            // until the end of the frame.
            if (!e.entered) continue;
            if (e.a->alive()) deliver(e.kind, *e.a, *e.b);
            if (e.b->alive()) deliver(e.kind, *e.b, *e.a);
        }
    }
    events_.clear();
    dispatching_ = false;
}

} // namespace engine
