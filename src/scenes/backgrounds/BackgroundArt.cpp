#include "scenes/backgrounds/BackgroundArt.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/Painter.hpp"
#include "scenes/art/SpriteCanvas.hpp"
#include "scenes/backgrounds/BackgroundTables.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace scenes {

using engine::Color;
using engine::Painter;
using engine::Vec2;
namespace bd = backdrop;

namespace {

constexpr float kTau = 6.2831853f;
/// Sub-columns per pixel column when filling under a skyline.
constexpr int kSubSamples = 4;

/// A skyline as a function of x in 0..1 (periodic with period 1) giving the top of the shape as a share of
/// the band's height (0 top, 1 bottom).
using Skyline = std::function<float(float)>;

/// Fills under a skyline inside the rows [top, bottom) of the texture, anti-aliased, seamless at the sides.
void fillUnder(Painter& painter, const Skyline& skyline, float top, float bottom, Color c) {
    if (painter.target().blank()) return;
    const int w = painter.target().width();
    const int h = painter.target().height();
    for (int x = 0; x < w; ++x) {
        float edges[kSubSamples];
        for (int s = 0; s < kSubSamples; ++s) {
            const float u = (static_cast<float>(x) + (static_cast<float>(s) + 0.5f) / kSubSamples) / w;
            edges[s] = top + skyline(u) * (bottom - top);
        }
        const float highest = *std::min_element(edges, edges + kSubSamples);
        for (int y = std::max(0, static_cast<int>(highest)); y < h; ++y) {
            float cover = 0.0f;
            for (float e : edges) cover += engine::clamp(static_cast<float>(y) + 1.0f - e, 0.0f, 1.0f);
            painter.blend(x, y, c, cover / kSubSamples);
        }
    }
}

/// Ranges: a sum of triangle waves (straight flanks, sharp summits) with whole numbers of periods across the
/// texture. Each wave is (periods, weight).
Skyline peaks(std::initializer_list<Vec2> waves, float phase) {
    std::vector<Vec2> list(waves);
    return [list, phase](float u) {
        float rise = 0.0f;
        float total = 0.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float t = list[i].x * u + phase * static_cast<float>(i + 1);
            rise += list[i].y * (1.0f - 2.0f * std::fabs(t - std::floor(t) - 0.5f));
            total += list[i].y;
        }
        return 1.0f - rise / total;
    };
}

/// Rolling hills: smooth waves, whole periods across the texture.
Skyline rolling(std::initializer_list<Vec2> waves, float phase) {
    std::vector<Vec2> list(waves);
    return [list, phase](float u) {
        float v = 0.0f;
        float total = 0.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            v += list[i].y *
                 (0.5f + 0.5f * std::sin(kTau * list[i].x * u + phase * static_cast<float>(i + 1)));
            total += list[i].y;
        }
        return 1.0f - v / total;
    };
}

/// Draws a shape at x and at its copies one texture width to each side, so it wraps across the seam.
void wrapped(Painter& painter, float x, const std::function<void(float)>& draw) {
    const float w = static_cast<float>(painter.target().width());
    for (float dx : {-w, 0.0f, w}) {
        if (x + dx > -w * 0.5f && x + dx < w * 1.5f) draw(x + dx);
    }
}

void paintRanges(Painter& p, float top, float bottom) {
    const float span = bottom - top;
    // The back range in snow, then its rock over everything below a wavy snow line: only the highest peaks
    // keep their caps.
    const Skyline back = peaks({{3, 1.0f}, {7, 0.45f}, {13, 0.2f}}, 0.7f);
    fillUnder(p, back, top, bottom, bd::kSnow);
    const Skyline rock = [back](float u) {
        return std::max(back(u), 0.3f + 0.03f * std::sin(kTau * 19.0f * u));
    };
    fillUnder(p, rock, top, bottom, bd::kRangeBack);
    fillUnder(p, peaks({{2, 0.9f}, {5, 0.5f}, {11, 0.2f}}, 2.1f), top + span * 0.25f, bottom,
              bd::kRangeFront);
}

void paintHills(Painter& p, float top, float bottom) {
    const float span = bottom - top;
    const Skyline back = rolling({{2, 1.0f}, {5, 0.4f}}, 0.3f);
    const Skyline front = rolling({{3, 1.0f}, {7, 0.3f}}, 1.9f);
    fillUnder(p, back, top, bottom, bd::kHillsBack);
    const float frontTop = top + span * 0.3f;
    fillUnder(p, front, frontTop, bottom, bd::kHillsFront);
    // A few round trees on the front row, at fixed spots so the picture repeats.
    const float w = static_cast<float>(p.target().width());
    const float treeR = span * 0.07f;
    for (float u : {0.08f, 0.13f, 0.41f, 0.47f, 0.52f, 0.77f, 0.93f}) {
        const float ground = frontTop + front(u) * (bottom - frontTop) + treeR * 0.4f;
        wrapped(p, u * w, [&](float x) {
            p.line({x, ground}, {x, ground - treeR * 1.8f}, treeR * 0.35f, bd::kHillTrunk);
            p.fillCircle({x, ground - treeR * 2.2f}, treeR, bd::kHillTree);
        });
    }
}

void paintClouds(Painter& p, float top, float bottom, int count, std::uint64_t seed) {
    // A private generator with a fixed seed: the same clouds every time, apart from the game's randomness.
    engine::Random random(seed);
    const float w = static_cast<float>(p.target().width());
    const float span = bottom - top;
    for (int i = 0; i < count; ++i) {
        const float cx = (static_cast<float>(i) + random.range(0.1f, 0.9f)) * w / static_cast<float>(count);
        const float cy = top + random.range(0.2f, 0.85f) * span;
        const float r = span * random.range(0.035f, 0.06f);
        const int puffs = random.range(3, 6);
        std::vector<engine::Vec3> blobs;
        for (int k = 0; k < puffs; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(puffs - 1) - 0.5f;
            blobs.push_back({t * r * 3.2f, -random.range(0.2f, 0.9f) * r * (1.0f - std::fabs(t)),
                             r * random.range(0.7f, 1.05f)});
        }
        wrapped(p, cx, [&](float x) {
            p.fillEllipse({x, cy + r * 0.35f}, {r * 2.3f, r * 0.55f}, palette::kCloudShade);
            for (const auto& b : blobs) p.fillCircle({x + b.x, cy + b.y}, b.z, palette::kCloud);
        });
    }
}

/// The big layers are painted once and only drawn after that: a window may free their pixels once uploaded.
std::shared_ptr<engine::Texture> uploadOnlyCanvas(int width, int height) {
    auto texture = Painter::canvas(width, height);
    texture->uploadOnly = true;
    return texture;
}

std::shared_ptr<engine::Texture> canvasFor(const bd::Layer& layer) {
    return uploadOnlyCanvas(layer.texWidth, layer.texHeight);
}

engine::Sprite layerSprite(const std::shared_ptr<engine::Texture>& texture, const bd::Layer& layer) {
    return engine::Sprite(texture, layer.name, static_cast<float>(layer.texHeight) / layer.height);
}

} // namespace

engine::Sprite farMountainsSprite() {
    return SpriteCanvas::cached(bd::kFarMountains.name, [] {
        auto texture = canvasFor(bd::kFarMountains);
        Painter p(*texture);
        paintRanges(p, static_cast<float>(texture->height()) * 0.08f, static_cast<float>(texture->height()));
        p.bleedEdges();
        return layerSprite(texture, bd::kFarMountains);
    });
}

engine::Sprite nearHillsSprite() {
    return SpriteCanvas::cached(bd::kNearHills.name, [] {
        auto texture = canvasFor(bd::kNearHills);
        Painter p(*texture);
        paintHills(p, static_cast<float>(texture->height()) * 0.12f, static_cast<float>(texture->height()));
        p.bleedEdges();
        return layerSprite(texture, bd::kNearHills);
    });
}

engine::Sprite cloudsSprite() {
    return SpriteCanvas::cached(bd::kClouds.name, [] {
        auto texture = canvasFor(bd::kClouds);
        Painter p(*texture);
        paintClouds(p, 0.0f, static_cast<float>(texture->height()), 6, 17);
        p.bleedEdges();
        return layerSprite(texture, bd::kClouds);
    });
}

engine::Sprite highCloudsSprite() {
    return SpriteCanvas::cached(bd::kHighClouds.name, [] {
        auto texture = canvasFor(bd::kHighClouds);
        Painter p(*texture);
        // Long flat wisps at a few heights, drawn over the seam so the strip repeats.
        engine::Random random(29);
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        for (int i = 0; i < 9; ++i) {
            const float cx = random.range(0.0f, w);
            const float cy = random.range(0.3f, 0.7f) * h;
            const Vec2 radii{random.range(0.06f, 0.14f) * w, random.range(0.05f, 0.1f) * h};
            wrapped(p, cx, [&](float x) { p.fillEllipse({x, cy}, radii, engine::Color{1, 1, 1, 0.45f}); });
        }
        p.bleedEdges();
        return layerSprite(texture, bd::kHighClouds);
    });
}

engine::Sprite starSprite() {
    return SpriteCanvas::cached("star", [] {
        auto texture = Painter::canvas(8, 8);
        Painter p(*texture);
        p.fillCircle({4.0f, 4.0f}, 3.0f, bd::kSnow);
        return engine::Sprite(texture, "star", 8.0f / bd::kStarSize);
    });
}

engine::Sprite moonSprite() {
    return SpriteCanvas::cached("moon", [] {
        auto texture = Painter::canvas(64, 64);
        Painter p(*texture);
        p.fillCircle({32.0f, 32.0f}, 30.0f, bd::kSnow);
        // A darker disc off to one side leaves a fat crescent.
        p.fillCircle({42.0f, 26.0f}, 24.0f, engine::Color::rgb(210, 220, 232));
        return engine::Sprite(texture, "moon", 64.0f / bd::kMoonSize);
    });
}

engine::Sprite menuBackdropSprite() {
    return SpriteCanvas::cached("menuBackdrop", [] {
        auto texture = uploadOnlyCanvas(bd::kMenuTexWidth, bd::kMenuTexHeight);
        Painter p(*texture);
        const float h = static_cast<float>(texture->height());
        p.verticalGradient(bd::kSkyHigh, palette::kSkyHorizon, 0.0f, h * 0.7f);
        p.verticalGradient(palette::kSkyHorizon, palette::kSkyHorizon, h * 0.7f, h);
        paintClouds(p, h * 0.04f, h * 0.42f, 4, 5);
        paintRanges(p, h * 0.3f, h * 0.82f);
        paintHills(p, h * 0.62f, h);
        return engine::Sprite(texture, "menuBackdrop", 100.0f);
    });
}

} // namespace scenes
