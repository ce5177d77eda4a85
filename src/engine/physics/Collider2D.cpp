#include "engine/physics/Collider2D.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsBridge.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

class Collider2D::Shapes : public std::vector<std::unique_ptr<b2Shape>> {};

namespace {

// Box2D asserts on chain vertices closer than its linear slop (0.005) and welds polygon points closer than
// half of it; stay well clear of both.
constexpr float kMinVertexGap = 0.02f;
constexpr float kMinExtent = 0.01f;

std::vector<Vec2> withoutNearDuplicates(const std::vector<Vec2>& in) {
    std::vector<Vec2> out;
    out.reserve(in.size());
    for (Vec2 p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (out.empty() || distance(out.back(), p) >= kMinVertexGap) out.push_back(p);
    }
    return out;
}

float signedArea(const std::vector<Vec2>& pts) {
    float a = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) a += cross(pts[i], pts[(i + 1) % pts.size()]);
    return a * 0.5f;
}

/// A convex piece for Box2D, or nothing when it would be degenerate.
std::unique_ptr<b2Shape> convexPiece(std::vector<Vec2> pts) {
    pts = withoutNearDuplicates(pts);
    if (pts.size() >= 2 && distance(pts.front(), pts.back()) < kMinVertexGap) pts.pop_back();
    if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return nullptr;
    // A sliver would leave Box2D's hull with fewer than three points, which it asserts on.
    if (std::fabs(signedArea(pts)) < 1e-3f) return nullptr;
    std::vector<b2Vec2> v;
    for (Vec2 p : pts) v.push_back(toB2(p));
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(v.data(), static_cast<int32>(v.size()));
    return shape;
}

} // namespace

Vec2 Collider2D::Placement::map(Vec2 local) const {
    return origin + Vec2{local.x * scale.x, local.y * scale.y}.rotated(angle);
}

Collider2D::~Collider2D() {
    dropTrigger();
}

void Collider2D::dropTrigger() {
    if (!trigger_) return;
    PhysicsWorld::of(engine()).impl().removeTrigger(trigger_, gameObject());
    trigger_ = nullptr;
}

void Collider2D::setTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    refresh();
}

void Collider2D::refresh() {
    // One that has not gone live yet gets its fixtures when it does; queued now, it would take its place in
    // the queue ahead of the colliders that went live before it, and the body's fixture order (which decides
    // how its contacts are solved) would hang on when the change was made.
    if (!systemLive()) {
        dropTrigger(); // kept shapes of the old form
        return;
    }
    detach();
    PhysicsWorld::of(engine()).impl().queueAttach(*this);
}

void Collider2D::systemActivate() {
    PhysicsWorld::of(engine()).impl().queueAttach(*this);
}

void Collider2D::systemDeactivate() {
    PhysicsWorld::Impl& physics = PhysicsWorld::of(engine()).impl();
    physics.cancelAttach(*this);
    // A trigger switched off keeps its shapes for when it is switched on again: pickups are left behind and
    // placed again all through a jump.
    if (trigger_ && alive()) {
        physics.parkTrigger(trigger_, gameObject());
        return;
    }
    detach();
}

void Collider2D::attach() {
    const bool parked = trigger_ && StaticTriggers::parked(trigger_);
    if (!fixtures_.empty() || (trigger_ && !parked) || !isActiveAndEnabled()) return;
    // The nearest body on this object or above it carries the fixtures.
    Rigidbody2D* rb = nullptr;
    for (GameObject* o = &gameObject(); o && !rb; o = o->parent()) {
        rb = o->getComponent<Rigidbody2D>();
    }
    b2Body* body = nullptr;
    Placement place{{0.0f, 0.0f}, 0.0f, transform().lossyScale()};
    if (parked) {
        if (!rb && StaticTriggers::madeAt(trigger_, toB2(place.scale))) {
            PhysicsWorld::of(engine()).impl().unparkTrigger(trigger_, gameObject());
            return;
        }
        dropTrigger();
    }
    if (rb) {
        body = toB2(rb->ensureBody());
        const Transform& bt = rb->transform();
        place.origin = bt.inverseTransformPoint(transform().position().xy());
        Vec2 bodyScale = bt.lossyScale();
        place.origin = {place.origin.x * bodyScale.x, place.origin.y * bodyScale.y};
        place.angle = transform().rotation() - bt.rotation();
        rigidbody_ = rb;
        rb->colliders_.push_back(this);
    } else if (isTrigger_) {
        Shapes shapes;
        buildShapes(place, shapes);
        if (!shapes.empty()) {
            trigger_ = PhysicsWorld::of(engine()).impl().addTrigger(*this, poseOf(gameObject()),
                                                                    toB2(place.scale), std::move(shapes));
        }
        return;
    } else {
        if (!staticBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            Vec3 p = transform().position();
            def.position = {p.x, p.y};
            def.angle = transform().rotation() * kDegToRad;
            staticBody_ = toHandle(PhysicsWorld::of(engine()).impl().createBody(def, gameObject()));
        }
        body = toB2(staticBody_);
    }

    Shapes shapes;
    buildShapes(place, shapes);
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        fd.shape = shape.get();
        fd.isSensor = isTrigger_;
        fd.friction = friction;
        fd.restitution = restitution;
        fd.density = density;
        fd.filter.groupIndex = group;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(toHandle(body->CreateFixture(&fd)));
    }
    if (rb) rb->applyMass();
}

void Collider2D::detach() {
    // Destroying fixtures ends their contacts; Box2D reports each through EndContact, which queues the exits.
    dropTrigger();
    if (rigidbody_) {
        PhysicsWorld::of(engine()).impl().triggers_.endPairsOf(*this);
        if (b2Body* body = toB2(rigidbody_->body_)) {
            for (physics::Fixture* f : fixtures_) body->DestroyFixture(toB2(f));
        }
        auto& list = rigidbody_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rigidbody_->applyMass();
        rigidbody_ = nullptr;
    }
    fixtures_.clear();
    if (staticBody_) {
        PhysicsWorld::of(engine()).impl().destroyBody(toB2(staticBody_), gameObject());
        staticBody_ = nullptr;
    }
}

void BoxCollider2D::buildShapes(const Placement& toBody, Shapes& out) const {
    float hx = std::max(std::fabs(size.x * 0.5f), kMinExtent);
    float hy = std::max(std::fabs(size.y * 0.5f), kMinExtent);
    std::vector<Vec2> corners{{offset.x - hx, offset.y - hy},
                              {offset.x + hx, offset.y - hy},
                              {offset.x + hx, offset.y + hy},
                              {offset.x - hx, offset.y + hy}};
    for (Vec2& c : corners) c = toBody.map(c);
    if (auto s = convexPiece(corners)) out.push_back(std::move(s));
}

void CircleCollider2D::buildShapes(const Placement& toBody, Shapes& out) const {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = toB2(toBody.map(offset));
    float s = std::max(std::fabs(toBody.scale.x), std::fabs(toBody.scale.y));
    shape->m_radius = std::max(std::fabs(radius) * s, kMinExtent);
    out.push_back(std::move(shape));
}

void PolygonCollider2D::buildShapes(const Placement& toBody, Shapes& out) const {
    std::vector<Vec2> pts;
    for (Vec2 p : points) pts.push_back(toBody.map(p + offset));
    pts = withoutNearDuplicates(pts);
    if (pts.size() < 3) return;
    if (signedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
    const std::size_t maxPiece = static_cast<std::size_t>(b2_maxPolygonVertices);
    if (pts.size() <= maxPiece) {
        if (auto s = convexPiece(pts)) out.push_back(std::move(s));
        return;
    }
    // A fan from the first point, each piece sharing an edge with the next.
    for (std::size_t start = 1; start + 1 < pts.size(); start += maxPiece - 2) {
        std::vector<Vec2> piece{pts[0]};
        for (std::size_t i = start; i < pts.size() && piece.size() < maxPiece; ++i) piece.push_back(pts[i]);
        if (auto s = convexPiece(piece)) out.push_back(std::move(s));
    }
}

void EdgeCollider2D::buildShapes(const Placement& toBody, Shapes& out) const {
    std::vector<Vec2> pts;
    for (Vec2 p : points) pts.push_back(toBody.map(p + offset));
    pts = withoutNearDuplicates(pts);
    if (pts.size() < 2) return;
    // Box2D's chain is solid on the right of its direction; run it right to left so the top is solid.
    std::reverse(pts.begin(), pts.end());
    std::vector<b2Vec2> v;
    for (Vec2 p : pts) v.push_back(toB2(p));
    Vec2 prev = after ? toBody.map(*after + offset) : pts[0] + (pts[0] - pts[1]);
    Vec2 next = before ? toBody.map(*before + offset) : pts.back() + (pts.back() - pts[pts.size() - 2]);
    auto shape = std::make_unique<b2ChainShape>();
    shape->CreateChain(v.data(), static_cast<int32>(v.size()), toB2(prev), toB2(next));
    out.push_back(std::move(shape));
}

} // namespace engine
