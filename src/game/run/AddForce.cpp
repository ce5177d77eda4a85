#include "game/run/AddForce.hpp"

#include "engine/physics/Rigidbody2D.hpp"

namespace game {

void AddForce::start() {
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->addImpulse({forceSpeed, 0.0f});
}

} // namespace game
