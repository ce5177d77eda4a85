/*
 * Applies a single horizontal impulse at start, and does nothing without a Rigidbody2D.
 */
#include "game/run/AddForce.hpp"

#include "engine/physics/Rigidbody2D.hpp"

namespace game {

void AddForce::start() {
    auto* body = getComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->addImpulse({forceSpeed, 0.0f});
}

} // namespace game
