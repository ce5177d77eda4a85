/*
 * Flattens a hero's rig into one picture and tints it. The parts are collected back to front with
 * their positions and rotations, their corners give the bounds of the canvas, and each canvas
 * pixel is then traced back into each part that may cover it to fetch a colour. The tint runs
 * last, over the finished picture, so it sees just the colours that ended up on top. The result is
 * cached under the hero's name.
 */
#include "scenes/heroes/GhostLook.hpp"

#include "engine/render/Painter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"
#include "scenes/heroes/HeroArt.hpp"
#include "scenes/heroes/HeroLooks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

/// A part's art where the rig builder puts it, in the main body's frame.
struct Placed {
    engine::Sprite sprite;
    Vec2 position;
    float rotation = 0.0f;

    // The four corners of the art after rotation about its pivot, in the main body's frame. A 100
    // by 50 pixel region at 100 pixels per unit with a centred pivot runs from (-0.5, -0.25) to
    // (0.5, 0.25) before it is turned and moved.
    std::array<Vec2, 4> corners() const {
        const engine::PixelRect r = sprite.region();
        const float ppu = sprite.pixelsPerUnit();
        const Vec2 lo{-sprite.pivot().x * static_cast<float>(r.w) / ppu,
                      -sprite.pivot().y * static_cast<float>(r.h) / ppu};
        const Vec2 hi = lo + Vec2{static_cast<float>(r.w) / ppu, static_cast<float>(r.h) / ppu};
        return {position + lo.rotated(rotation), position + Vec2{hi.x, lo.y}.rotated(rotation),
                position + hi.rotated(rotation), position + Vec2{lo.x, hi.y}.rotated(rotation)};
    }

    /// The art's colour at a point of the part's own frame: bilinear between texels, weighted by their alpha
    /// so that the transparent edge adds no dark fringe.
    Color at(Vec2 local) const {
        const engine::Texture& tex = *sprite.texture();
        const engine::PixelRect r = sprite.region();
        const float ppu = sprite.pixelsPerUnit();
        // Texel centres lie at half pixels, hence the 0.5 taken off. With a region starting at 0,
        // 100 pixels wide and a centred pivot, local x = 0 gives u = 49.5: an even mix of texels
        // 49 and 50.
        const float u =
            static_cast<float>(r.x) + sprite.pivot().x * static_cast<float>(r.w) + local.x * ppu - 0.5f;
        // Rows count downwards in the texture while y points up, so both the pivot and the local y
        // are flipped.
        const float v = static_cast<float>(r.y) + (1.0f - sprite.pivot().y) * static_cast<float>(r.h) -
                        local.y * ppu - 0.5f;
        const float fx = u - std::floor(u);
        const float fy = v - std::floor(v);
        const int x0 = static_cast<int>(std::floor(u));
        const int y0 = static_cast<int>(std::floor(v));
        Color sum{0.0f, 0.0f, 0.0f, 0.0f};
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const Color c = tex.pixel(x0 + dx, y0 + dy);
                const float w = (dx ? fx : 1.0f - fx) * (dy ? fy : 1.0f - fy) * c.a;
                sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + w};
            }
        }
        // Without any coverage there is no colour to recover, and the division below would be by
        // zero. Otherwise sum.a is the interpolated alpha, as the four bilinear weights add up to
        // 1.
        if (sum.a <= 0.0f) return Color::clear();
        return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
    }
};

// The order of the list is the order of painting, so it must stay as partsBackToFront gives it.
std::vector<Placed> placedParts(const game::HeroTraits& hero) {
    std::vector<Placed> out;
    for (const game::PartTraits* p : partsBackToFront(hero))
        out.push_back({partSprite(hero, *p), p->position, p->rotation});
    return out;
}

// Perceived brightness; the weights add up to 1, so white gives 1 and black 0.
float lightness(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

/// Paints the rig's parts back to front onto the canvas spanning `lo`..`hi` of the main body's frame.
void layParts(engine::Painter& paint, const std::vector<Placed>& parts, Vec2 lo, Vec2 hi, float ppu) {
    const engine::Texture& target = paint.target();
    for (const Placed& part : parts) {
        // The bounds start inside out, so the first corner sets all four of them.
        Vec2 from{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 to{-from.x, -from.y};
        for (Vec2 c : part.corners()) {
            const Vec2 px{(c.x - lo.x) * ppu, (hi.y - c.y) * ppu};
            from = {std::min(from.x, px.x), std::min(from.y, px.y)};
            to = {std::max(to.x, px.x), std::max(to.y, px.y)};
        }
        // The box around a turned part is rounded outwards so that no partly covered pixel is
        // lost, then clipped to the canvas so that the loops stay within the target.
        const int x0 = std::max(0, static_cast<int>(std::floor(from.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(from.y)));
        const int x1 = std::min(target.width(), static_cast<int>(std::ceil(to.x)));
        const int y1 = std::min(target.height(), static_cast<int>(std::ceil(to.y)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vec2 inFrame{lo.x + (static_cast<float>(x) + 0.5f) / ppu,
                                   hi.y - (static_cast<float>(y) + 0.5f) / ppu};
                // Undoes the placing in reverse order, first the shift and then the rotation.
                // Going from canvas to part gives each pixel one lookup and leaves no holes in
                // turned parts.
                const Color c = part.at((inFrame - part.position).rotated(-part.rotation));
                if (c.a > 0.0f) paint.blend(x, y, c, 1.0f);
            }
        }
    }
}

/// Every painted pixel in the ghost's violets: the coat's own lightness and anything lighter becomes the pale
/// fill, darker lines and spots go towards the rim colour. Coverage stays.
void recolour(engine::Texture& texture, float coatLightness) {
    std::vector<std::uint8_t>& px = texture.editPixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        if (px[i + 3] == 0) continue;
        const Color c = Color::rgb(px[i], px[i + 1], px[i + 2]);
        // With a coat lightness of 0.6, a pixel of 0.3 gives t = 0.5, halfway between rim and
        // fill, while one of 0.9 is capped at 1. The divisor must be above zero, which ghostSprite
        // sees to.
        const float t = std::min(1.0f, lightness(c) / coatLightness);
        const Color g = engine::lerp(palette::kGhostRim, palette::kGhostFill, t);
        px[i] = static_cast<std::uint8_t>(g.r * 255.0f + 0.5f);
        px[i + 1] = static_cast<std::uint8_t>(g.g * 255.0f + 0.5f);
        px[i + 2] = static_cast<std::uint8_t>(g.b * 255.0f + 0.5f);
    }
}

} // namespace

engine::Sprite ghostSprite(const game::HeroTraits& hero) {
    const std::string name = std::string("hero.") + hero.name + ".ghost";
    return SpriteCanvas::cached(name, [&] {
        const std::vector<Placed> parts = placedParts(hero);
        // The main body is in the list for every hero, so these inverted bounds are replaced by
        // real ones before the canvas is made.
        Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 hi{-lo.x, -lo.y};
        for (const Placed& part : parts) {
            for (Vec2 c : part.corners()) {
                lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
                hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
            }
        }
        const float ppu = layers::kHeroPixelsPerUnit;
        SpriteCanvas canvas(lo, hi, ppu);
        // A headless run paints nothing: its textures hold no pixels.
        if (!canvas.painter().target().blank()) {
            layParts(canvas.painter(), parts, lo, hi, ppu);
            // The floor of 0.05 keeps a black or nearly black coat from causing a division by zero
            // or a huge ratio.
            recolour(canvas.painter().target(), std::max(0.05f, lightness(hero.body.color)));
        }
        return canvas.sprite(name);
    });
}

} // namespace scenes
