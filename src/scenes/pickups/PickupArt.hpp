#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes {

// The pickups' painted sprites, each centred on its object and painted once per process.
engine::Sprite coinSprite();
engine::Sprite boostSprite();
/// The hoop's far half (its right arc), drawn behind the hero.
engine::Sprite rimBackSprite();
/// The hoop's near half (its left arc), drawn in front of the hero.
engine::Sprite rimFrontSprite();

} // namespace scenes
