#include "game/run/AddForce.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

void AddForce::start() {
    auto* body = getComponent<engine::Rigidbody2D>();
    if (!body) return;
    // New colliders join their body at the next physics step; until then the body has no mass and would
    // drop the push.
    engine().physics().attachPending();
    body->addImpulse({forceSpeed, 0.0f});
}

} // namespace game
