#include "scenes/world/GroundArt.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/world/Terrain.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/WorldSprites.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

using engine::Vec2;
using game::GroundChunk;
using game::HillShape;
using namespace layout;

namespace {

constexpr float kBandOverlap = 0.12f;
// Clouds give the sky something to fly past; most hang low, where jumps spend most of their time.
constexpr int kCloudsPerChunk = 60;
constexpr float kCloudTop = 260.0f;
constexpr float kMarkerEvery = 1000.0f; // world units: 100 m

engine::GameObject& place(engine::GameObject& parent, const char* name, Vec2 at, float degrees, Vec2 scale) {
    engine::GameObject& o = parent.engine().createObject(name, &parent);
    o.transform().setLocalPosition({at, 0.0f});
    o.transform().setLocalRotation(degrees);
    o.transform().setLocalScale(scale);
    return o;
}

/// Turf along a polyline: one stretched band per edge, a little longer than the edge so joints close.
void grassAlong(engine::GameObject& parent, const std::vector<Vec2>& pts, int order) {
    const engine::Sprite band = art::grassBand();
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 d = pts[i + 1] - pts[i];
        float len = d.length();
        engine::GameObject& o = place(parent, "grass", (pts[i] + pts[i + 1]) * 0.5f,
                                      std::atan2(d.y, d.x) * engine::kRadToDeg, {len + kBandOverlap, 1.0f});
        art::show(o, band, order);
        // Tile the blades instead of stretching them.
        o.getComponent<engine::SpriteRenderer>()->ensureMaterial().textureScale = {std::round(len + 0.5f),
                                                                                   1.0f};
    }
}

void paintHill(engine::GameObject& chunk, const HillShape& h) {
    float tilt = std::atan2(h.rightY - h.leftY, h.width) * engine::kRadToDeg;
    engine::GameObject& body =
        place(chunk, "hillArt", {h.left, h.leftY}, tilt, {h.width / 4.0f, h.height / 2.0f});
    art::show(body, art::hillBody(), layers::kHill);
    std::vector<Vec2> top = h.outline();
    top.erase(top.begin(), top.begin() + 2); // the base
    std::reverse(top.begin(), top.end());
    grassAlong(chunk, top, layers::kHillGrass);
}

float surfaceAt(const GroundChunk& shape, float x) {
    auto it = std::upper_bound(shape.surface.begin(), shape.surface.end(), x,
                               [](float v, const Vec2& p) { return v < p.x; });
    if (it == shape.surface.begin() || it == shape.surface.end()) return kGroundY;
    Vec2 b = *it;
    Vec2 a = *(it - 1);
    float y = engine::lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
    for (const HillShape& h : shape.hills) {
        if (x > h.left && x < h.right()) y = std::max(y, h.topAt(x));
    }
    return y;
}

void decorate(engine::GameObject& chunk, const GroundChunk& shape, std::uint64_t seed) {
    // Its own generator: the look of a chunk never touches the game's random numbers.
    engine::Random r(seed ^ (0xA5A5A5A5ull + static_cast<std::uint64_t>(shape.index + 1000) * 7919ull));
    // The first hundred metres favour one kind of scenery, picked by the seed alone and set out in groups,
    // so two jumps look different from the launch on. The groups draw from a generator of their own, so
    // everything else in the chunk stays where it was.
    const int favourite = engine::Random(seed).range(0, art::kGroundDecorKinds);
    engine::Random groups(seed ^
                          (0x5A5A5A5Aull + static_cast<std::uint64_t>(shape.index + 1000) * 104729ull));
    for (float x = shape.left + r.range(2.0f, 8.0f); x < shape.right; x += r.range(5.0f, 16.0f)) {
        if (x > kWallX - 2.0f && x < kStartLineX + 3.0f) continue; // keep the launch site clear
        int kind = std::min(art::kGroundDecorKinds - 1, static_cast<int>(r.range(0.0f, 1.0f) * 5.5f));
        float s = r.range(0.8f, 1.25f);
        const bool early = x < kStartLineX + kMarkerEvery;
        const int group = early && groups.range(0.0f, 1.0f) < 0.6f ? groups.range(2, 5) : 1;
        if (group > 1) kind = favourite;
        for (int i = 0; i < group; ++i) {
            const float at = x + static_cast<float>(i) * groups.range(0.7f, 1.6f);
            if (i > 0) s = groups.range(0.7f, 1.5f);
            engine::GameObject& o = place(chunk, "decor", {at, surfaceAt(shape, at) - 0.05f}, 0.0f, {s, s});
            art::show(o, art::groundDecor(kind), layers::kDecor);
        }
    }
    for (int i = 0; i < kCloudsPerChunk; ++i) {
        float x = r.range(shape.left, shape.right);
        float u = r.range(0.0f, 1.0f);
        float y = kGroundY + 9.0f + kCloudTop * u * u;
        float s = r.range(1.2f, 3.5f);
        engine::GameObject& o = place(chunk, "cloud", {x, y}, 0.0f, {s, s});
        art::show(o, art::cloud(i), layers::kClouds);
    }
    for (float m = std::ceil((shape.left - kStartLineX) / kMarkerEvery);
         m * kMarkerEvery + kStartLineX < shape.right; m += 1.0f) {
        if (m < 1.0f) continue;
        float x = kStartLineX + m * kMarkerEvery;
        engine::GameObject& o = place(chunk, "marker", {x, surfaceAt(shape, x) - 0.1f}, 0.0f, {1.0f, 1.0f});
        art::show(o, art::distanceSign(static_cast<int>(m) * 100), layers::kMarkers);
    }
}

} // namespace

void paintGroundChunk(engine::GameObject& chunk, const GroundChunk& shape, std::uint64_t seed) {
    const engine::Sprite dirt = art::dirtColumn();
    const auto& pts = shape.surface;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        float top = std::min(pts[i].y, pts[i + 1].y) - 0.15f;
        engine::GameObject& col = place(chunk, "dirt", {(pts[i].x + pts[i + 1].x) * 0.5f, top}, 0.0f,
                                        {pts[i + 1].x - pts[i].x + 0.05f, kGroundDepth});
        art::show(col, dirt, layers::kGround);
    }
    grassAlong(chunk, pts, layers::kGroundGrass);
    for (const HillShape& h : shape.hills) paintHill(chunk, h);
    decorate(chunk, shape, seed);
}

} // namespace scenes
