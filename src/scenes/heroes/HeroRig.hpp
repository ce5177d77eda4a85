#pragma once

#include <vector>

namespace engine {
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace game {
class CollectWithOtherParts;
class GiraffeControl;
} // namespace game

namespace scenes {

/// The pieces of a built hero rig that the scene wires up.
struct HeroRig {
    engine::GameObject* rig = nullptr;  ///< the group
    engine::GameObject* main = nullptr; ///< the main body, the rig's child 0
    engine::Rigidbody2D* body = nullptr;
    game::GiraffeControl* control = nullptr;
    /// Every other body part's pickup collector, in the rig's child order.
    std::vector<game::CollectWithOtherParts*> parts;
};

/// Builds a hero rig under `parent`: a group whose child 0 is the main body (the hero controller, its body, a
/// solid collider, a contact trigger reaching past its feet, and the thrust effects) and whose children 1 and
/// up are the other body parts on limited hinges, all starting with frozen rotation, each with a
/// `CollectWithOtherParts` whose status panel the scene sets. The controller is handed its effects and parts;
/// the rig stands on the ramp's deck. The controller starts disabled; the countdown switches it on.
HeroRig buildHeroRig(engine::GameObject& parent, int kind);

/// Collider group of a hero's parts (negative: a rig never collides with itself).
int heroCollisionGroup(int kind);

} // namespace scenes
