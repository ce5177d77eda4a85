/*
 * Paints a square icon in two passes. The first canvas receives the scenery and then the hero's
 * part sprites, blended over it from back to front. The second takes the same pixels with their
 * alpha multiplied by the rounded tile's coverage, so the corners are cut from the finished
 * picture. Positions and sizes are fractions of the side, which keeps the composition the same at
 * each size.
 */
#include "scenes/AppIcon.hpp"

#include "engine/render/Painter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/heroes/HeroArt.hpp"
#include "scenes/heroes/HeroLooks.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int kIconHero = 0; // the giraffe: the tallest, readable even at 16 pixels
constexpr float kMargin = 0.04f;
constexpr float kCorner = 0.2f;
constexpr float kHeroShare = 0.66f; // of the tile's side

/// Coverage of a pixel centre by the rounded tile, soft over one pixel.
float tileCoverage(float x, float y, float size) {
    const float lo = size * kMargin;
    const float hi = size - lo;
    const float r = size * kCorner;
    // The nearest point of an inner square, inset by the margin plus the corner radius; the
    // distance to it less the radius is negative inside the tile. At size 100 the inner square
    // runs from 24 to 76, so (50, 4) clamps to (50, 24), lies 20 away, and gets coverage 0.5.
    const float cx = std::clamp(x, lo + r, hi - r);
    const float cy = std::clamp(y, lo + r, hi - r);
    const float outside = std::hypot(x - cx, y - cy) - r;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

// Blends colours that are not premultiplied: each channel is weighted by its alpha and divided by
// the resulting alpha. The early return keeps that division from being by zero.
Color over(Color dst, Color src) {
    const float a = src.a + dst.a * (1.0f - src.a);
    if (a <= 0.0f) return Color::clear();
    auto mixC = [&](float s, float d) { return (s * src.a + d * dst.a * (1.0f - src.a)) / a; };
    return {mixC(src.r, dst.r), mixC(src.g, dst.g), mixC(src.b, dst.b), a};
}

/// Draws `sprite` scaled into the pixel rectangle at `x`, `y` (top-left), `w` by `h`, sampling bilinearly.
void blit(engine::Texture& target, const engine::Sprite& sprite, float x, float y, float w, float h) {
    const engine::Texture& src = *sprite.texture();
    const engine::PixelRect region = sprite.region();
    auto sample = [&](float u, float v) {
        // Pixel centres lie at halves, hence the shift by 0.5. In a region 4 wide, u = 0.5 gives
        // 1.5, an equal mix of pixels 1 and 2. The clamps keep both neighbours inside the sprite's
        // region, so nothing else on a shared texture bleeds in.
        const float sx = std::clamp(u * static_cast<float>(region.w) - 0.5f, 0.0f, float(region.w - 1));
        const float sy = std::clamp(v * static_cast<float>(region.h) - 0.5f, 0.0f, float(region.h - 1));
        const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        const int x1 = std::min(x0 + 1, region.w - 1), y1 = std::min(y0 + 1, region.h - 1);
        const float fx = sx - float(x0), fy = sy - float(y0);
        auto at = [&](int px, int py) { return src.pixel(region.x + px, region.y + py); };
        auto lerpC = [](Color a, Color b, float t) {
            return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t};
        };
        return lerpC(lerpC(at(x0, y0), at(x1, y0), fx), lerpC(at(x0, y1), at(x1, y1), fx), fy);
    };
    // Rounding outwards includes pixels the rectangle only partly covers, and clipping to the
    // target keeps setPixel within bounds.
    const int left = std::max(0, static_cast<int>(std::floor(x)));
    const int top = std::max(0, static_cast<int>(std::floor(y)));
    const int right = std::min(target.width(), static_cast<int>(std::ceil(x + w)));
    const int bottom = std::min(target.height(), static_cast<int>(std::ceil(y + h)));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            const Color c = sample((float(px) + 0.5f - x) / w, (float(py) + 0.5f - y) / h);
            if (c.a > 0.0f) target.setPixel(px, py, over(target.pixel(px, py), c));
        }
    }
}

// Later shapes cover earlier ones, so the order runs from far to near. The deck reaches down to
// 0.86, below the grass's top at 0.84, so no sky shows under it.
void paintScenery(engine::Painter& p, float s) {
    p.verticalGradient(palette::kSkyTop, palette::kSkyHorizon);
    p.fillEllipse({s * 0.22f, s * 0.95f}, {s * 0.5f, s * 0.32f}, palette::kDistantHills);
    p.fillEllipse({s * 0.85f, s * 1.0f}, {s * 0.5f, s * 0.3f}, palette::kGrassDark);
    p.fillRect(0.0f, s * 0.84f, s, s * 0.16f, palette::kGrass);
    // The ramp's deck, rising to the left.
    p.fillPolygon({{0.0f, s * 0.5f}, {s * 0.62f, s * 0.86f}, {0.0f, s * 0.86f}}, palette::kWood);
    p.line({0.0f, s * 0.5f}, {s * 0.62f, s * 0.86f}, s * 0.025f, palette::kRail);
}

void paintHero(engine::Texture& icon, float s) {
    const game::HeroTraits& hero = game::heroTraits(kIconHero);
    // The parts' boxes in the hero's frame (y up), laid out as the menu's portraits lay them out.
    struct Box {
        engine::Sprite art;
        Vec2 min, max;
    };
    std::vector<Box> boxes;
    // Inverted bounds, so that the first part replaces both corners.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const game::PartTraits* part : partsBackToFront(hero)) {
        engine::Sprite art = partSprite(hero, *part);
        const Vec2 size = art.worldSize();
        // The part's position is where its pivot sits, and the pivot is a fraction of the size. A
        // 2 by 1 part at (3, 1) with pivot (0.5, 0.5) starts at (2, 0.5).
        const Vec2 min = part->position - Vec2{art.pivot().x * size.x, art.pivot().y * size.y};
        boxes.push_back({art, min, min + size});
        lo = {std::min(lo.x, min.x), std::min(lo.y, min.y)};
        hi = {std::max(hi.x, min.x + size.x), std::max(hi.y, min.y + size.y)};
    }
    const Vec2 extent = hi - lo;
    // One scale for both axes keeps the proportions. An extent of 2 by 4 at size 100 gives 66 / 4
    // = 16.5 pixels per unit, so the hero is 33 by 66 pixels.
    const float scale = s * kHeroShare / std::max(extent.x, extent.y);
    // Centred across, standing a little above the tile's foot.
    const float originX = (s - extent.x * scale) * 0.5f - lo.x * scale;
    const float baseY = s * 0.88f;
    for (const Box& b : boxes) {
        const float x = originX + b.min.x * scale;
        // Flips y: a box's upper edge becomes its top row, and the lowest part ends exactly at
        // baseY.
        const float y = baseY - (b.max.y - lo.y) * scale;
        blit(icon, b.art, x, y, (b.max.x - b.min.x) * scale, (b.max.y - b.min.y) * scale);
    }
}

} // namespace

std::shared_ptr<engine::Texture> paintAppIcon(int size) {
    // Requests below 16, zero and negative ones included, give a 16-pixel icon, so the result can
    // be larger than asked.
    size = std::max(size, 16);
    const float s = static_cast<float>(size);
    auto scene = engine::Painter::canvas(size, size);
    engine::Painter painter(*scene);
    paintScenery(painter, s);
    paintHero(*scene, s);
    auto icon = engine::Painter::canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Color c = scene->pixel(x, y);
            c.a *= tileCoverage(float(x) + 0.5f, float(y) + 0.5f, s);
            icon->setPixel(x, y, c);
        }
    }
    return icon;
}

} // namespace scenes
