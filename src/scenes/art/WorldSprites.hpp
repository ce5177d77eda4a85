#pragma once

#include "engine/render/Sprite.hpp"

namespace engine {
class GameObject;
}

namespace scenes::art {

// The world's painted pieces, each painted once per process. Sizes are world units at scale 1.

/// 1 x 0.625: grass blades above the pivot (at 0.75 of the height), the turf band below.
engine::Sprite grassBand();
/// 1 x 1, pivot at the top centre: dirt darkening with depth.
engine::Sprite dirtColumn();
/// A mound 4 wide and 2 high over its baseline (pivot at the baseline's left end), fading out 1 below it.
engine::Sprite hillBody();
engine::Sprite cloud(int variant);
/// Decorations standing on the ground, pivot at their foot: 0 tuft, 1 flowers, 2 rock, 3 bush, 4 tree.
engine::Sprite groundDecor(int kind);
constexpr int kGroundDecorKinds = 5;
/// A signpost with "N m" painted on it, pivot at its foot.
engine::Sprite distanceSign(int metres);
/// The ghost's sign, "GHOST N m" on a pale blue board higher up its post, pivot at its foot.
engine::Sprite ghostSign(int metres);
/// The chequered start post at the start line, pivot at its foot.
engine::Sprite startPost();
/// A band one unit long from the object's position to the right, for stretching along x.
engine::Sprite trailBand();
/// One plank of the ramp's track (1 x 0.6, pivot at the top centre: the riding surface).
engine::Sprite rampPlank();
/// A ramp support post (0.3 x 1, pivot at the top centre).
engine::Sprite rampPost();
/// A brick tile of the back wall (2 x 2) and of the wall's cap.
engine::Sprite wallBricks();

/// Adds a renderer with `sprite` to `object`.
void show(engine::GameObject& object, const engine::Sprite& sprite, int sortingOrder);

} // namespace scenes::art
