/*
 * Draws a sprite, or a plain box without one, after fitting it to the aspect ratio and cutting it
 * to the fill amount.
 */
#include "engine/ui/Image.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiPainter.hpp"

#include <algorithm>

namespace engine {

void Image::draw(UiPainter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    RectTransform::Rect r = rt->canvasRect();
    const Sprite& s = activeSprite();
    float fill = clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    if (!s) {
        r.w *= fill;
        painter.fillRect(r, drawColor());
        return;
    }
    PixelRect src = s.region();
    if (preserveAspect && src.w > 0 && src.h > 0) {
        float aspect = static_cast<float>(src.w) / static_cast<float>(src.h);
        // Takes the largest size of the sprite's shape that fits: a square sprite in a 200 by 100
        // box becomes 100 by 100, moved in by 50.
        float w = std::min(r.w, r.h * aspect);
        float h = w / aspect;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    if (fill < 1.0f) {
        r.w *= fill;
        // The source shrinks with the box, so the picture is cropped rather than squeezed; at
        // least one pixel column remains.
        src.w = std::max(1, static_cast<int>(static_cast<float>(src.w) * fill + 0.5f));
    }
    painter.drawTexture(*s.texture(), src, r, drawColor());
}

} // namespace engine
