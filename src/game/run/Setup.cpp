/*
 * Records the rig's starting pose in three parallel lists, where entry i of each belongs to child
 * i of the group.
 */
#include "game/run/Setup.hpp"

#include "engine/physics/Rigidbody2D.hpp"

namespace game {

void Setup::start() {
    const engine::GameObject& group = gameObject();
    for (std::size_t i = 0; i < group.childCount(); ++i) {
        engine::GameObject& part = group.child(i);
        positions.push_back(part.transform().localPosition());
        rotations.push_back(part.transform().localRotation());
        const auto* rb = part.getComponent<engine::Rigidbody2D>();
        // A child without a rigid body stores false, which keeps the lists aligned.
        fixedAngles.push_back(rb != nullptr && rb->freezeRotation());
    }
}

} // namespace game
