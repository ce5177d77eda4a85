/*
 * Handles a hero's loose parts as one group, skipping references that have gone null.
 */
#include "game/run/RigParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

// An empty list or a lost first part counts as off the ramp.
bool RigParts::onRamp() const {
    const engine::Rigidbody2D* first = bodies.empty() ? nullptr : bodies.front().get();
    return first && first->freezeRotation();
}

void RigParts::unfreeze() {
    for (const auto& part : bodies) {
        if (part) part->setFreezeRotation(false);
    }
}

void RigParts::setGravity(float scale) {
    for (const auto& part : bodies) {
        if (part) part->setGravityScale(scale);
    }
}

// Mass-weighted mean: mass 3 at x 0 and a part of mass 1 at x 4 give 4 / 4, so x 1.
engine::Vec2 RigParts::centre(const engine::Rigidbody2D& main) const {
    float mass = main.mass();
    engine::Vec2 moment = main.worldCenter() * mass;
    // Only the parts hinged on the rig move with it.
    for (const auto& part : bodies) {
        if (!part || !part->getComponent<engine::HingeJoint2D>()) continue;
        mass += part->mass();
        moment += part->worldCenter() * part->mass();
    }
    // Avoids dividing by a zero total mass.
    return mass > 0.0f ? moment * (1.0f / mass) : main.worldCenter();
}

} // namespace game
