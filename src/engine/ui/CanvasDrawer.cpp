/*
 * Paints the user interface of one engine through SDL. Each draw first stores the scale and screen
 * height that toPixels works from, then refreshes the selectables' looks, then walks the canvases
 * back to front. The clip is set before each graphic, which paints itself through fillRect and
 * drawTexture. Those two use the stored values, so after a resize they are right only once draw
 * has run again.
 */
#include "engine/ui/CanvasDrawer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/GpuTextures.hpp"
#include "engine/render/KeptCopies.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasWalk.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"

#include <cmath>

namespace engine {

namespace {
Uint8 byte(float v) {
    // Adding 0.5 rounds to the nearest step instead of truncating: 0.5 gives 128, not 127.
    return static_cast<Uint8>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

SDL_FRect CanvasDrawer::toPixels(const Rect& r) const {
    // The y axis flips, so the rectangle's top edge, y + h, becomes the pixel y: at scale 2 on a
    // screen 1440 high, y 100 and h 50 give 1140.
    return {r.x * scale_, screenHeight_ - (r.y + r.h) * scale_, r.w * scale_, r.h * scale_};
}

void CanvasDrawer::applyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_FRect f = toPixels(*clip);
    SDL_Rect px{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                std::max(0, static_cast<int>(std::ceil(f.w))), std::max(0, static_cast<int>(std::ceil(f.h)))};
    SDL_RenderSetClipRect(renderer_, &px);
}

void CanvasDrawer::fillRect(const Rect& rect, Color color) {
    SDL_FRect f = toPixels(rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_RenderFillRectF(renderer_, &f);
}

void CanvasDrawer::drawTexture(const Texture& texture, PixelRect source, const Rect& rect, Color color) {
    SDL_Texture* t = textures_.get(texture);
    if (!t) return;
    // Colour and alpha modulation stay on the SDL texture, so both are set before each copy, or
    // the tint of an earlier graphic sharing it would carry over.
    SDL_SetTextureColorMod(t, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(t, byte(color.a));
    SDL_FRect f = toPixels(rect);
    // Shown at its own size (text): land on whole pixels so it stays sharp.
    if (std::fabs(f.w - static_cast<float>(source.w)) < 0.5f &&
        std::fabs(f.h - static_cast<float>(source.h)) < 0.5f) {
        f = {std::round(f.x), std::round(f.y), static_cast<float>(source.w), static_cast<float>(source.h)};
    }
    SDL_Rect src{source.x, source.y, source.w, source.h};
    if (kept_) {
        kept_->copy(t, texture.version(), src, f);
    } else {
        SDL_RenderCopyF(renderer_, t, &src, &f);
    }
}

void CanvasDrawer::draw(Engine& engine) {
    scale_ = Canvas::scaleFactor();
    screenHeight_ = static_cast<float>(Screen::height());
    for (Selectable* s : Selectable::all()) {
        if (s->alive() && &s->engine() == &engine) s->refreshLook();
    }
    for (Canvas* canvas : canvasesInDrawOrder(engine)) {
        walkCanvas(*canvas, [&](Graphic& g, const std::optional<Rect>& clip) {
            applyClip(clip);
            g.draw(*this);
        });
    }
    // The clip is renderer state that outlasts this call; left set, it would cut off whatever is
    // drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace engine
