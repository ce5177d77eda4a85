#include "engine/ui/Text.hpp"

#include "engine/ui/Fonts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TtfLibrary.hpp"
#include "engine/ui/UiPainter.hpp"

#include <SDL.h>
#include <SDL_ttf.h> // constants only: the functions come through TtfLibrary
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Relies on TextAnchor listing its values in rows of three: MiddleRight is 5, so 5 % 3 = 2 is
// right and 5 / 3 = 1 is middle. Reordering the enum breaks both helpers.
int horizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3;
} // 0 left, 1 centre, 2 right
int verticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
} // 0 upper, 1 middle, 2 lower

SDL_Color toSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

/// Copies an SDL surface into a new texture; null on failure.
std::shared_ptr<Texture> toTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto tex = Texture::create(rgba->w, rgba->h);
    std::vector<std::uint8_t>& px = tex->editPixels();
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && !tex->blank(); ++y) {
        std::memcpy(&px[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

/// The text in white over its outline (drawn with `outlined`, null for none); the caller frees the surface.
SDL_Surface* renderLines(const TtfLibrary& ttf, TTF_Font* font, TTF_Font* outlined, const std::string& text,
                         int wrapWidth, int outline, Color outlineColor) {
    SDL_Surface* fg = ttf.renderBlendedWrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                               static_cast<Uint32>(wrapWidth));
    if (!fg || !outlined) return fg;
    // A width of 0 means "break only at newlines" for the outline too.
    const int outlineWrap = wrapWidth > 0 ? wrapWidth + 2 * outline : 0;
    SDL_Surface* bg = ttf.renderBlendedWrapped(outlined, text.c_str(), toSdl(outlineColor),
                                               static_cast<Uint32>(outlineWrap));
    if (!bg) return fg;
    SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outline, outline, fg->w, fg->h};
    SDL_BlitSurface(fg, nullptr, bg, &at);
    SDL_FreeSurface(fg);
    return bg;
}

/// Whether `text` at this font fits `box` pixels: no word wider than a wrapped line, no line wider than the
/// box when lines do not wrap, and no more lines than the text has unless the box is tall enough for them.
bool fits(const TtfLibrary& ttf, TTF_Font* font, const std::string& text, const SDL_Surface& s, int wrapWidth,
          Vec2 box, int outline) {
    const float slack = static_cast<float>(2 * outline + 1);
    if (wrapWidth <= 0) return static_cast<float>(s.w) <= box.x + slack;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        int w = 0;
        if (end > start && ttf.sizeUtf8(font, text.substr(start, end - start).c_str(), &w, nullptr) == 0 &&
            w > wrapWidth)
            return false;
        start = end + 1;
    }
    const int skip = std::max(1, ttf.fontLineSkip(font));
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    return (s.h - 2 * outline) <= skip * lines + skip / 2 || static_cast<float>(s.h) <= box.y + slack;
}

} // namespace

void Text::setText(std::string t) {
    text_ = std::move(t);
}

const std::shared_ptr<Texture>& Text::rendered(float pixelScale) {
    RectTransform* rt = rectTransform();
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
    int wrapWidth = wrap && rt ? std::max(1, static_cast<int>(rt->size().x * pixelScale)) : 0;
    int outlinePx = outline > 0.0f ? std::max(1, static_cast<int>(std::lround(outline * pixelScale))) : 0;
    if (cacheText_ == text_ && cachePixelSize_ == pixelSize && cacheWrapWidth_ == wrapWidth &&
        cacheOutline_ == outlinePx && cacheBold_ == bold && cacheAlignment_ == alignment) {
        return cache_;
    }
    cacheText_ = text_;
    cachePixelSize_ = pixelSize;
    cacheWrapWidth_ = wrapWidth;
    cacheOutline_ = outlinePx;
    cacheBold_ = bold;
    cacheAlignment_ = alignment;
    cache_.reset();
    fittedPixelSize_ = pixelSize;
    const TtfLibrary* ttf = TtfLibrary::get();
    if (text_.empty() || !ttf) return cache_;
    const Vec2 box = rt ? rt->size() * pixelScale : Vec2{};
    static constexpr int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                      TTF_WRAPPED_ALIGN_RIGHT};
    // A label too long for its rectangle shrinks until it fits instead of breaking a word or running out:
    // canvases of other shapes and sizes round the letters differently from the reference.
    const int smallest = std::max(1, pixelSize / 2);
    for (int size = pixelSize;; size = std::max(smallest, size * 9 / 10)) {
        TTF_Font* font = Fonts::get(bold, size);
        if (!font) return cache_;
        const int outlineAt = outlinePx > 0 ? std::max(1, outlinePx * size / pixelSize) : 0;
        TTF_Font* outlined = outlineAt > 0 ? Fonts::get(bold, size, outlineAt) : nullptr;
        ttf->setFontWrappedAlign(font, kAlign[horizontalOf(alignment)]);
        if (outlined) ttf->setFontWrappedAlign(outlined, kAlign[horizontalOf(alignment)]);
        SDL_Surface* s = renderLines(*ttf, font, outlined, text_, wrapWidth, outlineAt, outlineColor);
        const bool done =
            !s || !rt || size == smallest || fits(*ttf, font, text_, *s, wrapWidth, box, outlineAt);
        if (done) {
            fittedPixelSize_ = size;
            cache_ = toTexture(s);
        }
        if (s) SDL_FreeSurface(s);
        if (done) return cache_;
    }
}

void Text::draw(UiPainter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    float scale = painter.pixelScale();
    RectTransform::Rect r = rt->canvasRect();
    // A scaled label is rendered at its drawn size, so it stays sharp while it grows or shrinks.
    float unscaledHeight = rt->size().y;
    // A rectangle 100 units tall but drawn 150 tall gives 1.5; a height of zero falls back to 1.
    float grow = unscaledHeight > 0.0f && r.h > 0.0f ? r.h / unscaledHeight : 1.0f;
    const std::shared_ptr<Texture>& tex = rendered(scale * grow);
    if (!tex) return;
    // Divided by the painter's scale alone, so the growth stays visible: at scale 2 and grow 1.5,
    // letters rendered at 3 pixels per unit come out 1.5 times their normal size.
    float w = static_cast<float>(tex->width()) / scale;
    float h = static_cast<float>(tex->height()) / scale;
    int hx = horizontalOf(alignment);
    int vy = verticalOf(alignment);
    float x = hx == 0 ? r.x : (hx == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w);
    // The y axis points up and r.y is the bottom edge, so upper text starts at the top edge minus
    // its own height.
    float y = vy == 0 ? r.y + r.h - h : (vy == 1 ? r.y + (r.h - h) * 0.5f : r.y);
    painter.drawTexture(*tex, {0, 0, tex->width(), tex->height()}, {x, y, w, h}, drawColor());
}

} // namespace engine
