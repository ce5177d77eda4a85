#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes {

struct HeroTraits;
struct PartTraits;

/// The painted look of one part of a hero, in the part's own frame (painted once per process).
engine::Sprite partSprite(const HeroTraits& hero, const PartTraits& part);

} // namespace scenes
