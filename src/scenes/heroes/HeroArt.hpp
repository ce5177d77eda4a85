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
/// The main body's children in the controller's order: 0 the flame (a four-frame sheet that `fireAnimation`
/// steps through and `scaleFire` sizes), 1 the smoke, 2 the direction arrows.
void buildThrustEffects(engine::GameObject& body, const game::HeroTraits& hero);

} // namespace scenes
