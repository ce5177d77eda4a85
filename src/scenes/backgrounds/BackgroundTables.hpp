#pragma once

#include "engine/core/Math.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/Palette.hpp"

namespace scenes::backdrop {

// Every number of the backgrounds lives here. Heights are given for the camera at y 0; each layer then rises
// with the camera by its `koef`, so far layers (koef near 1) stay in view as the hero climbs and near ones
// sink away. Sideways the whole background rides under the camera and its textures scroll instead: a layer
// that should move at a share f of the hero's speed scrolls by f / (copy width) texture widths per unit.

/// Lowest the camera goes; a layer's `minriba` is its height there.
constexpr float kCameraLowest = -1.0f;
/// Width of every layer's quad, centred on the camera: wide enough for a zoomed-out view and a frame of lag.
constexpr float kQuadWidth = 64.0f;

/// One layer of the in-run background.
struct Layer {
    const char* name;
    /// World width of one copy of the texture, and its texture size in pixels.
    float copyWidth;
    int texWidth;
    int texHeight;
    /// Height of the quad and of its centre (camera at y 0).
    float height;
    float y;
    /// VerticalParallax.koef.
    float koef;
    /// OffsetChange.velocityKoef (texture widths per unit of hero speed), or for the clouds
    /// CloudsOffsetChange.velocityKoef (texture widths per frame).
    float velocityKoef;
    int order;
    /// Texture offset when the scene starts; a new two-player turn winds child 0 back to 0.6 as well.
    float startOffset;

    constexpr float minriba() const { return y + kCameraLowest * koef; }
};

// The children of the object tagged "Fonas", in this order.
constexpr Layer kFarMountains{"farMountains",   32.0f, 1024, 288, 9.0f, -1.0f, 0.85f, 0.1f / 32.0f,
                              layers::kDistant, 0.6f};
constexpr Layer kNearHills{"nearHills",          24.0f, 768, 144, 4.5f, -2.9f, 0.6f, 0.3f / 24.0f,
                           layers::kDistant + 5, 0.0f};
constexpr Layer kClouds{"clouds", 40.0f, 1024, 410, 16.0f, 8.0f, 0.93f, 0.0004f, layers::kClouds, 0.0f};
/// The sky does not scroll; it is the fourth child, a gradient with no texture. Its top colour carries on
/// into the camera's background.
constexpr Layer kSky{"sky", kQuadWidth, 0, 0, 40.0f, 12.0f, 0.97f, 0.0f, layers::kSky, 0.0f};
/// Thin streaks that only come into view a few hundred metres up (koef well below the low clouds').
constexpr Layer kHighClouds{"highClouds",        48.0f, 1024, 128, 6.0f, 40.0f, 0.8f, 0.00025f,
                            layers::kClouds - 1, 0.0f};

// The sky darkens from the top down as the camera climbs between these heights; stars and the moon fade in
// with it. They hang at a fixed place in the view: they are too far away to shift as the hero flies.
constexpr float kDarkFrom = 60.0f;
constexpr float kDarkTo = 320.0f;
constexpr engine::Color kSkyNight = engine::Color::rgb(18, 28, 70);
constexpr int kStarCount = 36;
constexpr float kStarSize = 0.05f;
constexpr float kMoonSize = 1.1f;
/// The moon's place from the view's centre, in world units at the camera's slow zoom.
constexpr engine::Vec2 kMoonAt{4.2f, 2.2f};

// The menu background: one texture of sky, ranges, hills and clouds, drifting on its own.
constexpr int kMenuTexWidth = 1024;
constexpr int kMenuTexHeight = 576;
/// Texture widths per frame.
constexpr float kMenuDrift = 0.0006f;
/// The quad covers this much more than the camera's view.
constexpr float kMenuCover = 1.3f;
constexpr int kMenuOrder = layers::kSky;

// Colours beyond the shared palette.
constexpr engine::Color kSkyHigh = palette::kSkyTop;
constexpr engine::Color kSkyMid = engine::Color::rgb(116, 176, 232);
constexpr engine::Color kRangeBack = engine::Color::rgb(150, 190, 214);
constexpr engine::Color kRangeFront = palette::kDistantHills;
constexpr engine::Color kSnow = engine::Color::rgb(236, 244, 250);
constexpr engine::Color kHillsBack = engine::Color::rgb(150, 200, 150);
constexpr engine::Color kHillsFront = engine::Color::rgb(124, 186, 124);
constexpr engine::Color kHillTree = engine::Color::rgb(96, 160, 108);
constexpr engine::Color kHillTrunk = engine::Color::rgb(110, 92, 70);

} // namespace scenes::backdrop
