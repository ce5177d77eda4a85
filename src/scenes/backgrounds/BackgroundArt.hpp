#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes {

// The backgrounds' textures, painted once per process. Every layer repeats seamlessly sideways, so its
// material can scroll it by any offset.
engine::Sprite farMountainsSprite();
engine::Sprite nearHillsSprite();
engine::Sprite cloudsSprite();
engine::Sprite skySprite();
/// Sky, ranges, hills and clouds in one picture for the menu.
engine::Sprite menuBackdropSprite();

} // namespace scenes
