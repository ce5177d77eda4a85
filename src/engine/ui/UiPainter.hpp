#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

/// What graphics draw with: rectangles in canvas units, mapped to pixels by the backend.
class UiPainter {
public:
    using Rect = RectTransform::Rect;
    virtual ~UiPainter() = default;

    /// Screen pixels per canvas unit.
    virtual float pixelScale() const = 0;
    virtual void fillRect(const Rect& rect, Color color) = 0;
    /// Draws the `source` pixels of a texture stretched over `rect`.
    virtual void drawTexture(const Texture& texture, PixelRect source, const Rect& rect, Color color) = 0;
};

} // namespace engine
