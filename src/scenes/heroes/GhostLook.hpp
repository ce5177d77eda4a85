#pragma once

#include "engine/render/Sprite.hpp"

namespace game {
struct HeroTraits;
}

namespace scenes {

/// The ghost of `hero`: the whole animal as its rig is built, its parts' own art laid together on the main
/// body's frame and recoloured in the ghost's pale violets by their lightness, so outlines, eyes and spots
/// still show. Opaque: the renderer makes it translucent, so overlapping parts never show through each other.
/// Painted once per process.
engine::Sprite ghostSprite(const game::HeroTraits& hero);

} // namespace scenes
