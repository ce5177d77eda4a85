#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes {

// The backgrounds' textures, painted once per process. Every layer repeats seamlessly sideways, so its
// material can scroll it by any offset.
engine::Sprite farMountainsSprite();
engine::Sprite nearHillsSprite();
engine::Sprite cloudsSprite();
engine::Sprite highCloudsSprite();
/// Sprites for the night sky high up, drawn one by one: small, so they cost almost no fill.
engine::Sprite starSprite();
engine::Sprite moonSprite();
/// Sky, ranges, hills and clouds in one picture for the menu.
engine::Sprite menuBackdropSprite();

} // namespace scenes
