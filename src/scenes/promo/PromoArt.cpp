/*
 * Paints the promotion panel's sprites from plain shapes, with no image files. Each painter hands
 * a drawing function and a name to `SpriteCanvas::cached`, and the function finishes its canvas
 * under that same name. The outlines are two stacked shapes, a full-size one in the edge colour
 * and a smaller one over it, so the drawing order matters. The character's frames share one
 * drawing and differ only in the mouth.
 */
#include "scenes/promo/PromoArt.hpp"

#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

#include <string>

namespace scenes::promoart {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kPpu = 2.0f;
constexpr Color kBotBody = Color::rgb(250, 196, 64);
constexpr Color kBotFace = Color::rgb(255, 244, 214);
constexpr Color kMouth = Color::rgb(150, 48, 60);
constexpr Color kFrameEdge = Color::rgb(255, 255, 255, 235);
constexpr Color kFrameInside = Color::rgb(30, 52, 74);

/// Mouth sizes (half width, half height) of each frame; height 0 is the resting line.
constexpr Vec2 kMouths[] = {{16, 0}, {14, 6}, {18, 10}, {12, 4}, {16, 14}, {20, 18}};

// `index` must lie within `kMouths`, as it is used unchecked. It is part of the name too, giving
// each mouth its own cache entry, such as "promo.bot0" for the resting one.
Sprite botFrame(int index) {
    const std::string name = "promo.bot" + std::to_string(index);
    return SpriteCanvas::cached(name, [index, name] {
        SpriteCanvas c({0.0f, 0.0f}, {120.0f, 140.0f}, kPpu);
        c.line({60.0f, 112.0f}, {60.0f, 128.0f}, 5.0f, shade(kBotBody, 0.75f));
        c.circle({60.0f, 131.0f}, 7.0f, palette::kRail);
        c.rect({60.0f, 64.0f}, {112.0f, 100.0f}, 30.0f, shade(kBotBody, 0.75f));
        // Drawn 8 units smaller and 2 higher than the shape beneath, which leaves an edge of 4 at
        // the sides, 2 above and 6 below.
        c.rect({60.0f, 66.0f}, {104.0f, 92.0f}, 26.0f, kBotBody);
        c.rect({60.0f, 70.0f}, {80.0f, 64.0f}, 20.0f, kBotFace);
        for (float x : {44.0f, 76.0f}) {
            c.circle({x, 82.0f}, 9.0f, palette::kInk);
            c.circle({x + 3.0f, 85.0f}, 3.0f, Color::white());
        }
        const Vec2 m = kMouths[index];
        // A flat ellipse would show nothing, so a height of 0 draws a line instead: the half width
        // 16 gives one from x 44 to 76.
        if (m.y <= 0.0f)
            c.line({60.0f - m.x, 56.0f}, {60.0f + m.x, 56.0f}, 4.0f, kMouth);
        else
            c.ellipse({60.0f, 56.0f}, m, kMouth);
        c.ellipse({38.0f, 62.0f}, {7.0f, 4.0f}, Color::rgb(240, 120, 120, 150));
        c.ellipse({82.0f, 62.0f}, {7.0f, 4.0f}, Color::rgb(240, 120, 120, 150));
        return c.sprite(name);
    });
}

} // namespace

std::vector<Sprite> botFrames() {
    std::vector<Sprite> frames;
    for (int i = 0; i < static_cast<int>(std::size(kMouths)); ++i) frames.push_back(botFrame(i));
    return frames;
}

Sprite bannerFrame() {
    return SpriteCanvas::cached("promo.frame", [] {
        SpriteCanvas c({0.0f, 0.0f}, {420.0f, 245.0f}, kPpu);
        c.rect({210.0f, 122.5f}, {420.0f, 245.0f}, 24.0f, kFrameEdge);
        // 16 units less than the edge shape in both directions, so a border 8 wide stays visible
        // all round.
        c.rect({210.0f, 122.5f}, {404.0f, 229.0f}, 18.0f, kFrameInside);
        return c.sprite("promo.frame");
    });
}

Sprite openButton() {
    return SpriteCanvas::cached("promo.open", [] {
        SpriteCanvas c({0.0f, 0.0f}, {220.0f, 70.0f}, kPpu);
        c.rect({110.0f, 35.0f}, {220.0f, 70.0f}, 34.0f, shade(palette::kGrass, 0.7f));
        c.rect({110.0f, 38.0f}, {212.0f, 62.0f}, 30.0f, palette::kGrass);
        return c.sprite("promo.open");
    });
}

Sprite closeButton() {
    return SpriteCanvas::cached("promo.close", [] {
        SpriteCanvas c({0.0f, 0.0f}, {60.0f, 60.0f}, kPpu);
        c.circle({30.0f, 30.0f}, 29.0f, Color::white());
        c.circle({30.0f, 30.0f}, 25.0f, palette::kRail);
        c.line({20.0f, 20.0f}, {40.0f, 40.0f}, 6.0f, Color::white());
        c.line({20.0f, 40.0f}, {40.0f, 20.0f}, 6.0f, Color::white());
        return c.sprite("promo.close");
    });
}

} // namespace scenes::promoart
