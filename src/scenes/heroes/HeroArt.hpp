#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {
struct HeroTraits;
struct PartTraits;
} // namespace game

namespace scenes {

/// Drawing order of a part: tail behind the limbs, limbs behind the body, the head in front.
int partOrder(const game::PartTraits& part);
/// The main body and every part of `hero`, back to front as the world sorts the rig.
std::vector<const game::PartTraits*> partsBackToFront(const game::HeroTraits& hero);

/// The main body's sprite.
void paintBody(engine::GameObject& body, const game::HeroTraits& hero);
/// A body part's sprite.
void paintPart(engine::GameObject& part, const game::HeroTraits& hero, const game::PartTraits& traits);
/// The thrust effects, children of the main body, for the controller to switch.
struct ThrustEffects {
    /// A four-frame sheet that `fireAnimation` steps through and `scaleFire` sizes.
    engine::GameObject* fire = nullptr;
    engine::GameObject* smoke = nullptr;
    /// The direction arrows.
    engine::GameObject* arrows = nullptr;
};
ThrustEffects buildThrustEffects(engine::GameObject& body, const game::HeroTraits& hero);

} // namespace scenes
