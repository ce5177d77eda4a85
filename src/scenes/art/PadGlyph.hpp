#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

/// The controller buttons the hints name.
enum class PadButton { A, B, Start };

/// The round face of `button` as the hints draw it: a disc in the button's colour with a dark rim and a
/// lighter top; Start carries its triangle, A and B get their letter from `padGlyph`.
engine::Sprite padGlyphFace(PadButton button);

/// A glyph `size` canvas units across under `parent` (placed as `engine::ui::node` places it): the face and,
/// for A and B, the letter on it.
engine::GameObject& padGlyph(engine::GameObject& parent, std::string name, PadButton button,
                             engine::Vec2 anchor, engine::Vec2 position, float size);

} // namespace scenes
