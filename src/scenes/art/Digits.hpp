#pragma once

#include "engine/core/Math.hpp"

#include <string_view>

namespace scenes {

class SpriteCanvas;

/// Paints digits, a small "m" and the capitals G, H, O, S and T as rounded seven-segment glyphs, centred on
/// `center`, `height` tall. Other characters leave a gap.
void drawDigits(SpriteCanvas& canvas, std::string_view text, engine::Vec2 center, float height,
                engine::Color color);

} // namespace scenes
