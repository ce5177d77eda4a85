#pragma once

#include "engine/core/Math.hpp"

namespace engine {

/// How a renderer maps its texture. With a material the texture repeats: the quad shows `textureScale` copies
/// of it shifted by `textureOffset` (texture units, 1 is one texture width or height), so an offset and the
/// same offset plus 1 look alike, negative offsets included.
struct Material {
    Vec2 textureOffset{};
    Vec2 textureScale{1.0f, 1.0f};
};

} // namespace engine
