#pragma once

#include "engine/render/Sprite.hpp"

namespace game {
struct HeroTraits;
struct PartTraits;
} // namespace game

namespace scenes {

/// The painted look of one part of a hero, in the part's own frame (painted once per process).
engine::Sprite partSprite(const game::HeroTraits& hero, const game::PartTraits& part);

} // namespace scenes
