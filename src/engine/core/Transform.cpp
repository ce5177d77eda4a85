/*
 * Composes local poses into world poses down the parent chain, and turns world-space requests back
 * into local values. Setters store a local value and tell the owner, while reads first pass
 * through refresh, which rebuilds the cached world pose if it is stale. Staleness spreads down to
 * the children; rebuilding climbs up through the parents.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
}

void Transform::setLocalScale(Vec2 s) {
    // Compared before the store, while the old scale is still there: setting an equal scale does
    // not report a UI change.
    if (owner_.inUi() && (s.x != localScale_.x || s.y != localScale_.y)) owner_.engine().uiChanged();
    localScale_ = s;
    changed();
}

Vec3 Transform::position() const {
    refresh();
    return position_;
}

void Transform::setPosition(Vec3 p) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(p);
        return;
    }
    const Transform& pt = parent->transform();
    // z is a plain offset, neither scaled nor turned: world z 5 under a parent at z 2 becomes
    // local z 3.
    setLocalPosition({pt.inverseTransformPoint(p.xy()), p.z - pt.position().z});
}

float Transform::rotation() const {
    refresh();
    return rotation_;
}

void Transform::setRotation(float degrees) {
    const GameObject* parent = owner_.parent();
    setLocalRotation(parent ? degrees - parent->transform().rotation() : degrees);
}

Vec2 Transform::lossyScale() const {
    refresh();
    return scale_;
}

Vec2 Transform::right() const {
    return Vec2{1.0f, 0.0f}.rotated(rotation());
}

Vec2 Transform::up() const {
    return Vec2{0.0f, 1.0f}.rotated(rotation());
}

Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 s = lossyScale();
    Vec2 scaled{local.x * s.x, local.y * s.y};
    return position().xy() + scaled.rotated(rotation());
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    Vec2 s = lossyScale();
    // Undoes transformPoint in reverse order: the offset first, then the rotation, then the scale.
    Vec2 d = (world - position().xy()).rotated(-rotation());
    // An axis scaled to zero has no inverse, so it gives 0 instead of dividing by zero.
    return {s.x != 0.0f ? d.x / s.x : 0.0f, s.y != 0.0f ? d.y / s.y : 0.0f};
}

void Transform::setWorldPoseFromPhysics(Vec2 p, float degrees) {
    const GameObject* parent = owner_.parent();
    if (parent) {
        const Transform& pt = parent->transform();
        Vec2 lp = pt.inverseTransformPoint(p);
        localPosition_.x = lp.x;
        localPosition_.y = lp.y;
        localRotation_ = degrees - pt.rotation();
    } else {
        localPosition_.x = p.x;
        localPosition_.y = p.y;
        localRotation_ = degrees;
    }
    // Marks the cache stale directly instead of calling changed, so the owner is not notified of a
    // pose that came from physics.
    invalidate();
}

void Transform::invalidate() {
    // Stopping here relies on a stale transform having a stale subtree. Refresh keeps that true by
    // bringing the parent up to date before clearing its own flag.
    if (dirty_) return;
    dirty_ = true;
    for (GameObject* ch : owner_.children()) ch->transform().invalidate();
}

void Transform::refresh() const {
    if (!dirty_) return;
    const GameObject* parent = owner_.parent();
    if (!parent) {
        position_ = localPosition_;
        rotation_ = localRotation_;
        scale_ = localScale_;
    } else {
        const Transform& pt = parent->transform();
        Vec2 p = pt.transformPoint(localPosition_.xy());
        position_ = {p, pt.position().z + localPosition_.z};
        rotation_ = pt.rotation() + localRotation_;
        Vec2 ps = pt.lossyScale();
        scale_ = {ps.x * localScale_.x, ps.y * localScale_.y};
    }
    dirty_ = false;
}

void Transform::changed() {
    owner_.transformChanged();
}

} // namespace engine
