#include "ui/RestingMarker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <cmath>

namespace game {

namespace {
constexpr float kEase = 0.12f; // share of the way to the target pose per frame
constexpr float kUp = 90.0f;   // world rotation of a marker pointing up
} // namespace

void RestingMarker::start() {
    home = transform().localPosition();
}

void RestingMarker::lateUpdate() {
    engine::GameObject* owner = gameObject().parent();
    auto* body = owner ? owner->getComponent<engine::Rigidbody2D>() : nullptr;
    if (!body) return;
    const bool still = !body->isKinematic() && body->speed() < stillSpeed;
    rest += ((still ? 1.0f : 0.0f) - rest) * kEase;
    if (rest < 0.01f) {
        rest = 0.0f;
        transform().setLocalPosition(home);
        transform().setLocalRotation(0.0f);
        return;
    }
    const engine::Transform& parent = owner->transform();
    const engine::Vec2 flying = parent.transformPoint(home.xy());
    const engine::Vec2 resting = parent.position().xy() + engine::Vec2{0.0f, lift};
    transform().setPosition({flying + (resting - flying) * rest, transform().position().z});
    // The shorter way round from the nose's heading to straight up.
    const float nose = parent.rotation();
    const float turn = std::remainder(kUp - nose, 360.0f);
    transform().setRotation(nose + turn * rest);
}

} // namespace game
