/*
 * Paints the coin, the boost and the two hoop halves from simple shapes, with sizes taken from the
 * pickup tables so that art and gameplay share their measures. The public functions go through
 * `SpriteCanvas::cached`, whose key must differ for each picture. Shapes are laid down from back
 * to front, and `bleedEdges` runs after the last of them, before the sprite is taken.
 */
#include "scenes/pickups/PickupArt.hpp"

#include "game/tables/PickupTables.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/SpriteCanvas.hpp"

#include <cmath>
#include <vector>

namespace scenes {

using engine::Color;
using engine::Vec2;
namespace pk = game::pickups;

namespace {

// Colours: gold coins, electric-blue boosts, hot-pink rims, so each reads apart at a glance.
constexpr engine::Color kCoinFace = engine::Color::rgb(255, 204, 50);
constexpr engine::Color kCoinEdge = engine::Color::rgb(214, 142, 24);
constexpr engine::Color kCoinMark = engine::Color::rgb(236, 168, 30);
constexpr engine::Color kBoostFace = engine::Color::rgb(40, 176, 255);
constexpr engine::Color kBoostEdge = engine::Color::rgb(18, 92, 190);
// The fourth value is alpha: at 90 of 255 the halo lets the background through.
constexpr engine::Color kBoostGlow = engine::Color::rgb(120, 220, 255, 90);
constexpr engine::Color kRim = engine::Color::rgb(238, 64, 140);
constexpr engine::Color kRimLight = engine::Color::rgb(255, 170, 210);
constexpr engine::Color kShine = engine::Color::rgb(255, 255, 255, 190);
/// The back half of the hoop is in shadow.
constexpr float kRimBackShade = 0.68f;

// The same density as the hero's art, so pickups and hero look equally sharp side by side.
constexpr float kPixelsPerUnit = layers::kHeroPixelsPerUnit;

// Ten points, 36 degrees apart, alternate between the outer and inner radius. Point 0 is an outer
// tip at 90 degrees, straight up; point 1 is an inner notch at 126 degrees.
std::vector<Vec2> star(Vec2 center, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = (90.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
        points.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
    }
    return points;
}

/// Points of an ellipse, counter-clockwise from the right.
std::vector<Vec2> ellipse(Vec2 radii, int count) {
    // The first point is not repeated at the end: with 96 points the step is 3.75 degrees and the
    // last one lies at 356.25. A count of zero gives an empty list.
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radii.x * std::cos(a), radii.y * std::sin(a)});
    }
    return points;
}

/// The whole hoop on a canvas that only covers one half of it, so each half is cut cleanly at x = 0.
engine::Sprite rimHalf(bool back) {
    // The tube's thickness is added to the radii so that the outline is not cut off at the hoop's
    // outer side.
    const float reachX = pk::kRimRadii.x + pk::kRimTube;
    const float reachY = pk::kRimRadii.y + pk::kRimTube;
    SpriteCanvas canvas(back ? Vec2{0.0f, -reachY} : Vec2{-reachX, -reachY},
                        back ? Vec2{reachX, reachY} : Vec2{0.0f, reachY}, kPixelsPerUnit);
    const float k = back ? kRimBackShade : 1.0f;
    const auto hoop = ellipse(pk::kRimRadii, 96);
    canvas.polygonOutline(hoop, pk::kRimTube, shade(kRim, k));
    // A thinner, slightly smaller ellipse, painted after the hoop so that it shows as a light line
    // on the tube. It takes the same shade factor, which keeps the far half darker throughout.
    const auto highlight =
        ellipse({pk::kRimRadii.x - pk::kRimTube * 0.2f, pk::kRimRadii.y - pk::kRimTube * 0.2f}, 96);
    canvas.polygonOutline(highlight, pk::kRimTube * 0.3f, shade(kRimLight, k));
    canvas.painter().bleedEdges();
    return canvas.sprite(back ? "rimBack" : "rimFront");
}

} // namespace

engine::Sprite coinSprite() {
    return SpriteCanvas::cached("coin", [] {
        const float r = pk::kCoinRadius;
        SpriteCanvas canvas({-r, -r}, {r, r}, kPixelsPerUnit);
        canvas.circle({0, 0}, r, kCoinEdge);
        canvas.circle({0, 0}, r * 0.82f, kCoinFace);
        canvas.ring({0, 0}, r * 0.64f, r * 0.07f, kCoinMark);
        // The star is lowered by 0.04r to centre its height: its tip is 0.42r above its middle but
        // its lower points are just 0.34r below, so after the shift it spans from 0.38r to -0.38r.
        canvas.polygon(star({0, -r * 0.04f}, r * 0.42f, r * 0.18f), kCoinMark);
        canvas.ellipse({-r * 0.32f, r * 0.38f}, {r * 0.2f, r * 0.12f}, kShine);
        canvas.painter().bleedEdges();
        return canvas.sprite("coin");
    });
}

engine::Sprite boostSprite() {
    return SpriteCanvas::cached("boost", [] {
        const float r = pk::kBoostRadius;
        // The canvas is sized by the halo, 1.35 times the boost's radius, because a canvas of the
        // boost's own size would clip it.
        const float glow = r * 1.35f;
        SpriteCanvas canvas({-glow, -glow}, {glow, glow}, kPixelsPerUnit);
        canvas.circle({0, 0}, glow, kBoostGlow);
        canvas.circle({0, 0}, r, kBoostEdge);
        canvas.circle({0, 0}, r * 0.84f, kBoostFace);
        // Two chevrons pointing ahead: the kick goes along the hero's nose.
        for (float dx : {-0.22f, 0.16f}) {
            // For dx = -0.22 the chevron runs from -0.44r to a tip at 0.16r, and for 0.16 from
            // -0.06r to 0.54r, so both stay on the face of radius 0.84r.
            const float x = dx * r;
            canvas.polygon({{x - 0.22f * r, 0.42f * r},
                            {x + 0.2f * r, 0.0f},
                            {x - 0.22f * r, -0.42f * r},
                            {x - 0.04f * r, -0.42f * r},
                            {x + 0.38f * r, 0.0f},
                            {x - 0.04f * r, 0.42f * r}},
                           Color::white());
        }
        canvas.ellipse({-r * 0.3f, r * 0.45f}, {r * 0.26f, r * 0.12f}, kShine);
        canvas.painter().bleedEdges();
        return canvas.sprite("boost");
    });
}

engine::Sprite rimBackSprite() {
    return SpriteCanvas::cached("rimBack", [] { return rimHalf(true); });
}

engine::Sprite rimFrontSprite() {
    return SpriteCanvas::cached("rimFront", [] { return rimHalf(false); });
}

} // namespace scenes
