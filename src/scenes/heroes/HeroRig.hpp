#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

struct HeroTraits;

/// Builds a hero rig under `parent`: a group whose child 0 is the main body (the hero controller, its body, a
/// solid collider and a contact trigger reaching past its feet; children 0 fire, 1 smoke, 2 direction arrows)
/// and whose children 1 and up are the other body parts on limited hinges, all starting with frozen rotation,
/// each with a `CollectWithOtherParts` whose status panel the scene sets. The rig stands on the ramp's deck.
/// The controller starts disabled; the countdown switches it on.
engine::GameObject& buildHeroRig(engine::GameObject& parent, int kind);

/// Collider group of a hero's parts (negative: a rig never collides with itself).
int heroCollisionGroup(int kind);

} // namespace scenes
