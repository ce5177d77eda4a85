/*
 * Draws the full texture into the object's canvas rectangle, or nothing while the rectangle or
 * texture is missing.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiPainter.hpp"

namespace engine {

void RawImage::draw(UiPainter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    painter.drawTexture(*texture, {0, 0, texture->width(), texture->height()}, rt->canvasRect(), drawColor());
}

} // namespace engine
