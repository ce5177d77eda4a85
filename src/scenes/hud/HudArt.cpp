/*
 * Paints the in-run overlay's sprites from plain shapes, each layered back to front in its own
 * coordinate box with y growing upward. The public functions go through `SpriteCanvas::cached`,
 * which takes a name and a painter, so the shapes are drawn for the first request and shared
 * afterwards. Because the name is the cache key, two different pictures must never use the same
 * one. `RunHud.cpp` places the results, and several box sizes here match the rectangles it gives
 * them.
 */
#include "scenes/hud/HudArt.hpp"

#include "scenes/art/Palette.hpp"
#include "scenes/art/SpriteCanvas.hpp"

namespace scenes::hudart {

using engine::Color;
using engine::Sprite;
using engine::Vec2;
using namespace palette;

namespace {

// HUD art is painted at twice the canvas's reference resolution so it stays sharp on large windows.
constexpr float kPpu = 2.0f;

// Three nested pills, each corner radius half its height: the rim colour, a panel 5 units in, then
// a dark trough 2 units further in. The trough is 406x32, which is the 420x46 frame less 7 on
// every side, so the overlay insets its fill area by the same 7. Change one and the other must
// follow.
Sprite barFrame(const char* name, Color rim) {
    return SpriteCanvas::cached(name, [&] {
        SpriteCanvas c({0.0f, 0.0f}, {420.0f, 46.0f}, kPpu);
        c.rect({210.0f, 23.0f}, {420.0f, 46.0f}, 23.0f, rim);
        c.rect({210.0f, 23.0f}, {410.0f, 36.0f}, 18.0f, kHudPanel);
        c.rect({210.0f, 23.0f}, {406.0f, 32.0f}, 16.0f, Color::rgb(10, 18, 34, 220));
        return c.sprite(name);
    });
}

} // namespace

Sprite energyFrameSingle() {
    return barFrame("hud.barSingle", Color::rgb(255, 255, 255, 235));
}

Sprite energyFrameMulti() {
    return barFrame("hud.barMulti", Color::rgb(120, 220, 255, 235));
}

// Painted 32 high to match the frame's trough, but only 200 wide, so it is stretched sideways when
// shown at full width.
Sprite energyFill() {
    return SpriteCanvas::cached("hud.barFill", [] {
        SpriteCanvas c({0.0f, 0.0f}, {200.0f, 32.0f}, kPpu);
        c.rect({100.0f, 16.0f}, {200.0f, 32.0f}, 14.0f, kEnergyLow);
        // Centred one unit above the middle, so the darker base shows 4 units below and 2 above,
        // shading the lower edge.
        c.rect({100.0f, 17.0f}, {198.0f, 26.0f}, 12.0f, kEnergyFull);
        c.rect({100.0f, 24.0f}, {186.0f, 7.0f}, 3.5f, Color::rgb(255, 240, 170));
        return c.sprite("hud.barFill");
    });
}

Sprite bolt() {
    return SpriteCanvas::cached("hud.bolt", [] {
        SpriteCanvas c({0.0f, 0.0f}, {60.0f, 60.0f}, kPpu);
        c.circle({30.0f, 30.0f}, 29.0f, Color::rgb(255, 255, 255));
        c.circle({30.0f, 30.0f}, 25.0f, kEnergyFull);
        c.polygon(
            {{34.0f, 52.0f}, {16.0f, 27.0f}, {29.0f, 27.0f}, {25.0f, 8.0f}, {44.0f, 34.0f}, {31.0f, 34.0f}},
            Color::rgb(90, 50, 10));
        return c.sprite("hud.bolt");
    });
}

Sprite fireButton() {
    return SpriteCanvas::cached("hud.fire", [] {
        SpriteCanvas c({0.0f, 0.0f}, {150.0f, 150.0f}, kPpu);
        c.circle({75.0f, 75.0f}, 74.0f, Color::rgb(255, 255, 255, 230));
        c.circle({75.0f, 75.0f}, 66.0f, Color::rgb(236, 76, 52));
        // Raised 7 units from the button's centre, so the red disc under it shows 17 units at the
        // bottom and only 3 at the top, which gives a domed look.
        c.circle({75.0f, 82.0f}, 56.0f, Color::rgb(248, 110, 70));
        c.polygon({{75.0f, 122.0f},
                   {48.0f, 78.0f},
                   {56.0f, 48.0f},
                   {75.0f, 36.0f},
                   {94.0f, 48.0f},
                   {102.0f, 78.0f}},
                  Color::rgb(255, 210, 70));
        c.polygon({{75.0f, 96.0f}, {62.0f, 66.0f}, {75.0f, 46.0f}, {88.0f, 66.0f}},
                  Color::rgb(255, 250, 220));
        return c.sprite("hud.fire");
    });
}

Sprite coin() {
    return SpriteCanvas::cached("hud.coin", [] {
        SpriteCanvas c({0.0f, 0.0f}, {56.0f, 56.0f}, kPpu);
        c.circle({28.0f, 28.0f}, 27.0f, Color::rgb(196, 128, 20));
        c.circle({28.0f, 28.0f}, 22.0f, kCoinGold);
        c.ring({28.0f, 28.0f}, 15.0f, 3.0f, Color::rgb(230, 160, 30));
        // The highlight goes on last, up and to the left of the centre, over both the face and the
        // ring.
        c.ellipse({21.0f, 36.0f}, {6.0f, 4.0f}, Color::rgb(255, 244, 190));
        return c.sprite("hud.coin");
    });
}

namespace {

/// A fat arrow in a 48x56 box, tip up, or mirrored with its tip down.
Sprite arrow(const char* name, bool down) {
    std::vector<Vec2> pts{{24.0f, 54.0f}, {2.0f, 28.0f},  {15.0f, 28.0f}, {15.0f, 2.0f},
                          {33.0f, 2.0f},  {33.0f, 28.0f}, {46.0f, 28.0f}};
    if (down) {
        // Mirrors about the box's middle: the tip at 54 lands at 2 and the base at 2 lands at 54,
        // so the arrow stays inside the same box. This comes before painting because the fill and
        // the outline both use these points.
        for (Vec2& p : pts) p.y = 56.0f - p.y;
    }
    SpriteCanvas c({0.0f, 0.0f}, {48.0f, 56.0f}, kPpu);
    c.polygon(pts, Color::rgb(255, 255, 255));
    c.polygonOutline(pts, 3.0f, kHudOutline);
    return c.sprite(name);
}

} // namespace

Sprite altitudeArrow() {
    // `arrow` does no caching itself, so the name is given twice: here as the cache key and inside
    // as the sprite's own name.
    return SpriteCanvas::cached("hud.altitude", [] { return arrow("hud.altitude", false); });
}

Sprite groundArrow() {
    return SpriteCanvas::cached("hud.ground", [] { return arrow("hud.ground", true); });
}

Sprite panel() {
    return SpriteCanvas::cached("hud.panel", [] {
        SpriteCanvas c({0.0f, 0.0f}, {200.0f, 80.0f}, kPpu);
        c.rect({100.0f, 40.0f}, {200.0f, 80.0f}, 26.0f, Color::rgb(255, 255, 255, 200));
        // Inset 4 units all round with a radius 4 smaller (26 to 22), which keeps the pale border
        // equally wide through the corners.
        c.rect({100.0f, 40.0f}, {192.0f, 72.0f}, 22.0f, kHudPanel);
        return c.sprite("hud.panel");
    });
}

Sprite readoutBack() {
    return SpriteCanvas::cached("hud.readout", [] {
        SpriteCanvas c({0.0f, 0.0f}, {120.0f, 60.0f}, kPpu);
        c.rect({60.0f, 30.0f}, {120.0f, 60.0f}, 30.0f, Color::rgb(10, 18, 34, 96));
        return c.sprite("hud.readout");
    });
}

Sprite hand() {
    return SpriteCanvas::cached("hud.hand", [] {
        SpriteCanvas c({0.0f, 0.0f}, {60.0f, 60.0f}, kPpu);
        c.ring({30.0f, 40.0f}, 14.0f, 4.0f, Color::rgb(255, 255, 255, 180));
        // Drawn over the translucent ring, starting at its centre, so the finger appears to press
        // the middle of the ring.
        c.capsule({30.0f, 40.0f}, {30.0f, 14.0f}, 7.0f, Color::rgb(255, 255, 255));
        c.rect({34.0f, 12.0f}, {26.0f, 22.0f}, 9.0f, Color::rgb(255, 255, 255));
        return c.sprite("hud.hand");
    });
}

} // namespace scenes::hudart
