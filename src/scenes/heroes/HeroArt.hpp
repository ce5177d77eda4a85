#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

struct HeroSpec;
struct PartSpec;

/// The main body's sprite.
void paintBody(engine::GameObject& body, const HeroSpec& hero);
/// A body part's sprite.
void paintPart(engine::GameObject& part, const HeroSpec& hero, const PartSpec& spec);
/// The main body's children in the controller's order: 0 the flame (a four-frame sheet that `fireAnimation`
/// steps through and `scaleFire` sizes), 1 the smoke, 2 the direction arrows.
void buildThrustEffects(engine::GameObject& body, const HeroSpec& hero);

} // namespace scenes
