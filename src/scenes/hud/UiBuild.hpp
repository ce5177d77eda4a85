#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace scenes::ui {

/// A user-interface object under `parent`, anchored at `anchor` of the parent's rectangle with its pivot
/// there too, moved by `position` and `size` big (canvas units).
engine::GameObject& node(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size);
/// A node filling its parent, inset by `inset` on every side.
engine::GameObject& fill(engine::GameObject& parent, std::string name, float inset = 0.0f);

engine::Image& image(engine::GameObject& object, const engine::Sprite& sprite,
                     engine::Color color = engine::Color::white());

/// White bold text with a dark outline, readable over sky and ground.
engine::Text& label(engine::GameObject& object, std::string text, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

} // namespace scenes::ui
