#pragma once

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
}

namespace scenes {

/// A standing picture of hero `kind` (0..3) under `parent`, made of the hero's own part sprites laid out as
/// the rig holds them, centred on `at` (anchored at the parent's centre) with `pixelsPerUnit` canvas units
/// per world unit. Display-only. Returns the portrait's root node.
engine::GameObject& heroPortrait(engine::GameObject& parent, int kind, engine::Vec2 at, float pixelsPerUnit);

} // namespace scenes
