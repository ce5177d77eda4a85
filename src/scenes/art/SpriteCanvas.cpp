/*
 * Turns shapes given in an object's own frame into texture pixels and wraps the result as a sprite
 * whose pivot is the frame's origin. Each drawing call converts its points and lengths through
 * `px` and passes them to the painter; `sprite` then shares the painted texture. `cached` keeps
 * one result per name for the whole process and lets several threads ask at once, while
 * `cachedOnShow` stores a sprite whose pixels are painted later, on a temporary canvas of the same
 * size.
 */
#include "scenes/art/SpriteCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <map>
#include <mutex>

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

// Rounds up so that a partly covered pixel is kept: 0.28 units at 64 pixels per unit is 17.92,
// giving 18. An empty region still gets one pixel.
int pixelsAcross(float from, float to, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::ceil((to - from) * pixelsPerUnit)));
}

engine::Sprite spriteOver(std::shared_ptr<engine::Texture> texture, Vec2 min, Vec2 max, float ppu,
                          std::string name) {
    // The texture is whole pixels from the top-left corner; its bottom edge may sit just below `min`.
    float w = static_cast<float>(texture->width());
    float h = static_cast<float>(texture->height());
    // The pivot is a fraction of the texture measured from the bottom left, and it uses the
    // rounded size. With `max.y` 0.14, 64 pixels per unit and 18 rows, the origin lies 8.96 pixels
    // below the top, so y is 9.04 / 18, about 0.502 rather than 0.5.
    Vec2 pivot{-min.x * ppu / w, (h - max.y * ppu) / h};
    engine::PixelRect region{0, 0, texture->width(), texture->height()};
    return engine::Sprite(std::move(texture), region, pivot, ppu, std::move(name));
}

} // namespace

SpriteCanvas::SpriteCanvas(Vec2 min, Vec2 max, float pixelsPerUnit)
    : min_(min), max_(max), ppu_(pixelsPerUnit),
      texture_(engine::Painter::canvas(pixelsAcross(min.x, max.x, pixelsPerUnit),
                                       pixelsAcross(min.y, max.y, pixelsPerUnit))),
      painter_(*texture_) {}

// Flips y: `max_.y` becomes pixel row 0 and lower points get larger rows.
Vec2 SpriteCanvas::px(Vec2 p) const {
    return {(p.x - min_.x) * ppu_, (max_.y - p.y) * ppu_};
}

// The painter wants the top-left corner, which is at plus half the height here because y still
// points up.
void SpriteCanvas::rect(Vec2 center, Vec2 size, float radius, Color c) {
    Vec2 tl = px({center.x - size.x * 0.5f, center.y + size.y * 0.5f});
    painter_.fillRoundedRect(tl.x, tl.y, px(size.x), px(size.y), px(radius), c);
}

void SpriteCanvas::rectOutline(Vec2 center, Vec2 size, float radius, float width, Color c) {
    Vec2 tl = px({center.x - size.x * 0.5f, center.y + size.y * 0.5f});
    painter_.strokeRoundedRect(tl.x, tl.y, px(size.x), px(size.y), px(radius), px(width), c);
}

void SpriteCanvas::circle(Vec2 center, float radius, Color c) {
    painter_.fillCircle(px(center), px(radius), c);
}

void SpriteCanvas::ellipse(Vec2 center, Vec2 radii, Color c) {
    painter_.fillEllipse(px(center), {px(radii.x), px(radii.y)}, c);
}

void SpriteCanvas::ring(Vec2 center, float radius, float width, Color c) {
    painter_.strokeCircle(px(center), px(radius), px(width), c);
}

void SpriteCanvas::polygon(const std::vector<Vec2>& points, Color c) {
    std::vector<Vec2> p;
    p.reserve(points.size());
    for (Vec2 v : points) p.push_back(px(v));
    painter_.fillPolygon(p, c);
}

void SpriteCanvas::polygonOutline(const std::vector<Vec2>& points, float width, Color c) {
    std::vector<Vec2> p;
    p.reserve(points.size());
    for (Vec2 v : points) p.push_back(px(v));
    painter_.strokePolygon(p, px(width), c);
}

void SpriteCanvas::line(Vec2 a, Vec2 b, float width, Color c) {
    painter_.line(px(a), px(b), px(width), c);
}

void SpriteCanvas::capsule(Vec2 a, Vec2 b, float radius, Color c) {
    painter_.fillCapsule(px(a), px(b), px(radius), c);
}

void SpriteCanvas::gradient(Color top, Color bottom) {
    painter_.verticalGradient(top, bottom);
}

// The sprite shares the texture with this canvas, so it stays valid after the canvas is gone.
engine::Sprite SpriteCanvas::sprite(std::string name) const {
    return spriteOver(texture_, min_, max_, ppu_, std::move(name));
}

engine::Sprite SpriteCanvas::cachedOnShow(const std::string& name, Vec2 min, Vec2 max, float pixelsPerUnit,
                                          std::function<void(SpriteCanvas&)> paint) {
    // Capturing by reference works here because `cached` runs this lambda, if at all, before it
    // returns. The inner painter outlives the call and therefore owns copies.
    return cached(name, [&] {
        auto texture = engine::Texture::paintedOnUse(
            pixelsAcross(min.x, max.x, pixelsPerUnit), pixelsAcross(min.y, max.y, pixelsPerUnit),
            [min, max, pixelsPerUnit, paint = std::move(paint)](engine::Texture& target) {
                // Built from the same bounds and density as the texture above, so the pixel sizes
                // match when they are handed over.
                SpriteCanvas c(min, max, pixelsPerUnit);
                paint(c);
                target.editPixels() = std::move(c.texture_->editPixels());
            });
        return spriteOver(std::move(texture), min, max, pixelsPerUnit, name);
    });
}

engine::Sprite SpriteCanvas::cached(const std::string& name, const std::function<engine::Sprite()>& paint) {
    // Art is painted once per process; scene reloads and new chunks reuse the textures. Workers paint ahead
    // of the scene (see ArtAhead), so the table is shared under a lock and painting runs outside it; whoever
    // asks for a sprite that another thread is painting waits for that one.
    static std::map<std::string, std::shared_future<engine::Sprite>> cache;
    static std::mutex guard;
    std::promise<engine::Sprite> mine;
    std::shared_future<engine::Sprite> sprite;
    bool first = false;
    {
        std::lock_guard lock(guard);
        auto [entry, fresh] = cache.try_emplace(name);
        // The future is stored before the lock is released, so no other thread can find an entry
        // without one.
        if (fresh) entry->second = mine.get_future().share();
        sprite = entry->second;
        first = fresh;
    }
    if (first) {
        try {
            // Painting may ask for other cached sprites, as the lock is free, but not for its own
            // name: it would wait for the result it has yet to deliver.
            mine.set_value(paint());
        } catch (...) {
            // A failure is stored like a result: everyone waiting gets the exception, and so does
            // each later request for the name, since the entry stays.
            mine.set_exception(std::current_exception());
        }
    }
    return sprite.get();
}

// Up to 1 the channels are scaled towards black; above 1 they move towards white by `k - 1` of the
// remaining distance, so 0.5 at `k` 1.2 becomes 0.6. Keep `k` within 0 to 2, or channels leave
// their range.
Color shade(Color c, float k) {
    if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
    float t = k - 1.0f;
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

} // namespace scenes
