#include "engine/core/Transform.hpp"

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
    localScale_ = s;
    changed();
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localPosition_;
    const Transform& pt = parent->transform();
    Vec2 p = pt.transformPoint(localPosition_.xy());
    return {p, pt.position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 p) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(p);
        return;
    }
    const Transform& pt = parent->transform();
    setLocalPosition({pt.inverseTransformPoint(p.xy()), p.z - pt.position().z});
}

float Transform::rotation() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float degrees) {
    const GameObject* parent = owner_.parent();
    setLocalRotation(parent ? degrees - parent->transform().rotation() : degrees);
}

Vec2 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localScale_;
    Vec2 ps = parent->transform().lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y};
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
    Vec2 d = (world - position().xy()).rotated(-rotation());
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
}

void Transform::changed() {
    owner_.transformChanged();
}

} // namespace engine
