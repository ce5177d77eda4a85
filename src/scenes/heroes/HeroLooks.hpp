#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes {

struct HeroSpec;
struct PartSpec;

/// The painted look of one part of a hero, in the part's own frame (painted once per process).
engine::Sprite partSprite(const HeroSpec& hero, const PartSpec& part);

} // namespace scenes
