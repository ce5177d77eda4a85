/*
 * Paints the sandbox's sprites in code and keeps each one for the rest of the process. Every
 * public function goes through cached, which runs the painter only when its key is new. Ground
 * chunks put their numbers in the key, parts and boxes only their name, and hoop and knob have one
 * key each, so a second size or colour under the same key gets the first picture. Painting works
 * in pixels with y growing downwards, and the pixels-per-unit figure gives the sprite its world
 * size. The hill and cloud bands are built so that their left and right ends meet.
 */
#include "sandbox/SandboxArt.hpp"

#include "engine/render/Painter.hpp"

#include <cmath>
#include <map>

namespace sandbox {

using engine::Color;
using engine::Painter;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kPartPixelsPerUnit = 64.0f;
constexpr float kBandPixelsPerUnit = 24.0f;
constexpr float kGroundPixelsPerUnit = 32.0f;

const Color kInk = Color::rgb(44, 38, 52);

/// Art is painted once per process; rebuilding the scene reuses it.
Sprite cached(const std::string& key, const std::function<Sprite()>& paint) {
    static std::map<std::string, Sprite> sprites;
    auto it = sprites.find(key);
    if (it == sprites.end()) it = sprites.emplace(key, paint()).first;
    return it->second;
}

/// A hill line that repeats every `width` pixels: a sum of whole sine cycles.
float ridge(float x, float width, float base, float amp, int seed) {
    // t goes once round the circle over the width, and the factors 2, 5 and 11 are whole, so the
    // sines at x = 0 and x = width agree. The weights 0.55, 0.3 and 0.15 add up to 1, which keeps
    // the line within `amp` of `base`.
    float t = x / width * kTwoPi;
    float s = static_cast<float>(seed);
    return base - amp * (0.55f * std::sin(2.0f * t + s) + 0.3f * std::sin(5.0f * t + 2.0f * s) +
                         0.15f * std::sin(11.0f * t + 3.0f * s));
}

/// Fills everything below a repeating ridge line; x runs over the whole texture so the ends meet.
void fillBelowRidge(Painter& p, float base, float amp, int seed, Color c) {
    const float w = static_cast<float>(p.target().width());
    const float h = static_cast<float>(p.target().height());
    std::vector<Vec2> pts;
    // Runs 4 pixels past both sides and closes 2 pixels below the bottom, so the polygon's side
    // and bottom edges fall outside the canvas.
    for (float x = -4.0f; x <= w + 4.0f; x += 4.0f) pts.push_back({x, ridge(x, w, base, amp, seed)});
    pts.push_back({w + 4.0f, h + 2.0f});
    pts.push_back({-4.0f, h + 2.0f});
    p.fillPolygon(pts, c);
}

} // namespace

Sprite skyGradient() {
    return cached("sky", [] {
        auto tex = Painter::canvas(8, 256);
        Painter p(*tex);
        // Both gradients have the same colour at row 170, so the join does not show.
        p.verticalGradient(Color::rgb(70, 136, 214), Color::rgb(150, 200, 240), 0.0f, 170.0f);
        p.verticalGradient(Color::rgb(150, 200, 240), Color::rgb(222, 238, 246), 170.0f, 256.0f);
        // 256 pixels at 256 / 14 per unit make the sky 14 units tall.
        return Sprite(tex, "sandbox-sky", 256.0f / 14.0f);
    });
}

Sprite hillBand(bool near) {
    return cached(near ? "hills-near" : "hills-far", [near] {
        const int w = static_cast<int>(32.0f * kBandPixelsPerUnit);
        const int h = static_cast<int>(8.0f * kBandPixelsPerUnit);
        auto tex = Painter::canvas(w, h);
        Painter p(*tex);
        if (near) {
            fillBelowRidge(p, h * 0.45f, h * 0.18f, 3, Color::rgb(128, 190, 120));
            fillBelowRidge(p, h * 0.62f, h * 0.14f, 7, Color::rgb(98, 168, 98));
            // Round trees along the front hills, placed by whole steps so the band still repeats.
            for (int i = 0; i < 9; ++i) {
                // The band is 768 pixels wide, so the nine steps are about 85.3 each. The first
                // tree stands near 29.9 and the last near 712.5, which keeps the crowns, 11 pixels
                // in radius, clear of both edges.
                float x = (static_cast<float>(i) + 0.35f) * static_cast<float>(w) / 9.0f;
                // Base, height and seed must equal those of the front ridge above, or the trunks
                // would leave its line; each trunk reaches 2 pixels below it.
                float y = ridge(x, static_cast<float>(w), h * 0.62f, h * 0.14f, 7);
                p.fillRect(x - 2.0f, y - 14.0f, 4.0f, 16.0f, Color::rgb(104, 84, 62));
                p.fillCircle({x, y - 20.0f}, 11.0f, Color::rgb(70, 140, 80));
                p.fillCircle({x - 3.0f, y - 23.0f}, 5.0f, Color::rgb(110, 176, 102));
            }
        } else {
            fillBelowRidge(p, h * 0.42f, h * 0.32f, 1, Color::rgb(146, 176, 206));
            fillBelowRidge(p, h * 0.6f, h * 0.2f, 5, Color::rgb(122, 160, 194));
        }
        p.bleedEdges();
        Sprite s(tex, near ? "hills-near" : "hills-far", kBandPixelsPerUnit);
        return s;
    });
}

Sprite cloudBand() {
    return cached("clouds", [] {
        const int w = static_cast<int>(40.0f * kBandPixelsPerUnit);
        const int h = static_cast<int>(6.0f * kBandPixelsPerUnit);
        auto tex = Painter::canvas(w, h);
        Painter p(*tex);
        struct Puff {
            float x, y, r;
        };
        // Heights leave room for the tallest puff (1.8 radii above its base) inside the band.
        const Puff clouds[] = {
            {0.08f, 0.62f, 1.0f}, {0.37f, 0.5f, 1.2f}, {0.62f, 0.72f, 0.8f}, {0.86f, 0.55f, 1.1f}};
        for (const Puff& c : clouds) {
            // Drawn again one width to each side so a cloud cut by an edge continues on the other.
            for (float shift : {-1.0f, 0.0f, 1.0f}) {
                float cx = (c.x + shift) * static_cast<float>(w);
                float cy = c.y * static_cast<float>(h);
                // At factor 1.2, r is 26.4 pixels. That cloud's base lies at 0.5 * 144 = 72, and
                // its tallest puff reaches 1.8 * 26.4, about 47.5, above it, so it stays inside
                // the band.
                float r = c.r * 22.0f;
                p.fillRoundedRect(cx - 2.6f * r, cy, 5.2f * r, 1.1f * r, 0.55f * r,
                                  Color::rgb(214, 230, 244));
                p.fillCircle({cx - 1.2f * r, cy + 0.1f * r}, 1.0f * r, Color::rgb(255, 255, 255, 240));
                p.fillCircle({cx + 0.3f * r, cy - 0.4f * r}, 1.4f * r, Color::rgb(255, 255, 255, 240));
                p.fillCircle({cx + 1.6f * r, cy + 0.2f * r}, 0.9f * r, Color::rgb(255, 255, 255, 240));
            }
        }
        p.bleedEdges();
        return Sprite(tex, "clouds", kBandPixelsPerUnit);
    });
}

Sprite bodyPart(const std::string& name, Vec2 size, Color color, bool head) {
    return cached("part-" + name, [=] {
        const float ppu = kPartPixelsPerUnit;
        const float pad = 3.0f;
        // Size plus 3 pixels of margin on each side, rounded up: a leg of 0.25 by 0.7 units is 16
        // by 44.8 pixels and gets a canvas of 22 by 51.
        int w = static_cast<int>(std::ceil(size.x * ppu + 2 * pad));
        int h = static_cast<int>(std::ceil(size.y * ppu + 2 * pad));
        auto tex = Painter::canvas(w, h);
        Painter p(*tex);
        float bw = size.x * ppu, bh = size.y * ppu;
        float radius = std::min(bw, bh) * 0.35f;
        p.fillRoundedRect(pad, pad, bw, bh, radius, kInk);
        // Painted over the full box in ink, 2.5 pixels smaller on each side, so that much ink
        // remains as the outline.
        p.fillRoundedRect(pad + 2.5f, pad + 2.5f, bw - 5.0f, bh - 5.0f, radius - 2.0f, color);
        // A lighter band on top gives the flat shape some volume.
        p.fillRoundedRect(pad + 5.0f, pad + 4.0f, bw - 10.0f, std::max(bh * 0.22f, 2.0f), radius * 0.5f,
                          Color{std::min(color.r * 1.15f, 1.0f), std::min(color.g * 1.15f, 1.0f),
                                std::min(color.b * 1.15f, 1.0f), 0.8f});
        if (head) {
            p.fillCircle({pad + bw * 0.68f, pad + bh * 0.38f}, bh * 0.16f, Color::white());
            p.fillCircle({pad + bw * 0.72f, pad + bh * 0.38f}, bh * 0.08f, kInk);
            p.fillEllipse({pad + bw * 0.9f, pad + bh * 0.72f}, {bh * 0.08f, bh * 0.05f}, kInk);
        } else if (size.x > 1.0f) {
            // Spots on the torso.
            const Vec2 spots[] = {{0.22f, 0.45f}, {0.5f, 0.62f}, {0.75f, 0.4f}, {0.4f, 0.28f}};
            for (Vec2 s : spots) {
                p.fillEllipse({pad + bw * s.x, pad + bh * s.y}, {bh * 0.13f, bh * 0.1f},
                              Color::rgb(170, 110, 50));
            }
        }
        p.bleedEdges();
        return Sprite(tex, {0, 0, w, h}, {0.5f, 0.5f}, ppu, name);
    });
}

Sprite groundChunk(float x0, float width, float bottom, const std::function<float(float)>& height) {
    char key[64];
    std::snprintf(key, sizeof key, "ground-%.2f-%.2f-%.2f", static_cast<double>(x0),
                  static_cast<double>(width), static_cast<double>(bottom));
    // Capturing by reference works because cached runs the painter before it returns, or not at
    // all.
    return cached(key, [&] {
        const float ppu = kGroundPixelsPerUnit;
        float top = -1e9f;
        for (float x = x0; x <= x0 + width; x += 0.25f) top = std::max(top, height(x));
        top += 0.5f;
        int w = static_cast<int>(std::ceil(width * ppu));
        // With top 3.3 and bottom -9, 393.6 pixels round up to 394, and top then moves to 3.3125,
        // so that one texel is exactly 1/32 unit.
        int h = static_cast<int>(std::ceil((top - bottom) * ppu));
        // The texture's top edge, on a whole texel, so neighbouring chunks line up exactly.
        top = bottom + static_cast<float>(h) / ppu;
        auto tex = Painter::canvas(w, h);
        Painter p(*tex);
        // Turns world coordinates into pixels and flips y, since rows count down from the top: the
        // chunk's bottom-left corner lands at (0, h).
        auto px = [&](float x, float y) { return Vec2{(x - x0) * ppu, (top - y) * ppu}; };
        std::vector<Vec2> surface;
        // Goes a quarter unit beyond each side, so the ends of the grass strokes fall outside the
        // canvas and do not show where chunks meet.
        for (float x = x0 - 0.25f; x <= x0 + width + 0.25f; x += 0.25f) surface.push_back(px(x, height(x)));
        std::vector<Vec2> dirt = surface;
        dirt.push_back(px(x0 + width + 0.25f, bottom - 0.1f));
        dirt.push_back(px(x0 - 0.25f, bottom - 0.1f));
        p.fillPolygon(dirt, Color::rgb(150, 104, 64));
        // Darker soil further down, then the grass along the surface.
        std::vector<Vec2> deep;
        for (float x = x0 - 0.25f; x <= x0 + width + 0.25f; x += 0.25f)
            deep.push_back(px(x, height(x) - 2.5f));
        deep.push_back(px(x0 + width + 0.25f, bottom - 0.1f));
        deep.push_back(px(x0 - 0.25f, bottom - 0.1f));
        p.fillPolygon(deep, Color::rgb(112, 76, 50));
        p.strokePolygon(surface, 0.5f * ppu, Color::rgb(84, 160, 60), false);
        // The lighter, narrower stroke must come second, or the wide one would cover it.
        p.strokePolygon(surface, 0.18f * ppu, Color::rgb(140, 206, 84), false);
        return Sprite(tex, {0, 0, w, h}, {0.0f, 0.0f}, ppu, "ground");
    });
}

Sprite hoop(float radius) {
    return cached("hoop", [radius] {
        const float ppu = kPartPixelsPerUnit;
        // A radius of 1.5 gives 192 + 8 = 200 pixels, and the ring is drawn at 96 - 6 = 90 from
        // the centre, which leaves room for the 11-pixel stroke.
        int size = static_cast<int>(std::ceil(radius * 2.0f * ppu)) + 8;
        auto tex = Painter::canvas(size, size);
        Painter p(*tex);
        Vec2 c{size * 0.5f, size * 0.5f};
        float r = radius * ppu - 6.0f;
        p.strokeCircle(c, r, 11.0f, kInk);
        p.strokeCircle(c, r, 7.0f, Color::rgb(250, 150, 40));
        p.strokeCircle({c.x - 1.0f, c.y - 1.5f}, r, 2.5f, Color::rgb(255, 220, 140));
        p.bleedEdges();
        return Sprite(tex, "hoop", ppu);
    });
}

Sprite roundedBox(const std::string& name, Vec2 size, float radius, Color fill, Color outline) {
    return cached("box-" + name, [=] {
        // Sizes are pixels as well as canvas units here, as the sprite has 1 pixel per unit; the
        // extra 8 make room for the shadow.
        int w = static_cast<int>(std::ceil(size.x)) + 8;
        int h = static_cast<int>(std::ceil(size.y)) + 8;
        auto tex = Painter::canvas(w, h);
        Painter p(*tex);
        p.softShadow(6.0f, 7.0f, size.x - 4.0f, size.y - 4.0f, radius, 4.0f, Color::rgb(0, 0, 0, 70));
        p.fillRoundedRect(4.0f, 4.0f, size.x - 4.0f, size.y - 4.0f, radius, outline);
        // The face is inset by 3 pixels on each side and its corner radius shrinks by the same 3,
        // which keeps the rim even.
        p.fillRoundedRect(7.0f, 7.0f, size.x - 10.0f, size.y - 10.0f, radius - 3.0f, fill);
        p.bleedEdges();
        return Sprite(tex, name, 1.0f);
    });
}

Sprite knob(float diameter, Color fill, Color outline) {
    return cached("knob", [=] {
        // A diameter of 32 gives a 36-pixel canvas, which leaves 2 pixels around the disc.
        int size = static_cast<int>(std::ceil(diameter)) + 4;
        auto tex = Painter::canvas(size, size);
        Painter p(*tex);
        Vec2 c{size * 0.5f, size * 0.5f};
        p.fillCircle(c, diameter * 0.5f, outline);
        p.fillCircle(c, diameter * 0.5f - 3.0f, fill);
        p.bleedEdges();
        return Sprite(tex, "knob", 1.0f);
    });
}

} // namespace sandbox
