#include "game/world/Terrain.hpp"

#include "engine/core/Random.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr int kHillTopPoints = 9;

std::uint64_t chunkSeed(std::uint64_t seed, int index) {
    return seed * 0x9E3779B97F4A7C15ull +
           static_cast<std::uint64_t>(static_cast<std::int64_t>(index)) * 0xD1B54A32D192ED03ull;
}

} // namespace

float HillShape::topAt(float x) const {
    float u = std::clamp((x - left) / width, 0.0f, 1.0f);
    return engine::lerp(leftY, rightY, u) + height * 4.0f * u * (1.0f - u);
}

std::vector<Vec2> HillShape::outline() const {
    // Counter-clockwise: base first (left to right), then the top from right to left.
    std::vector<Vec2> pts;
    pts.reserve(kHillTopPoints + 2);
    pts.push_back({left, bottomY});
    pts.push_back({right(), bottomY});
    for (int i = kHillTopPoints - 1; i >= 0; --i) {
        float x = left + width * static_cast<float>(i) / static_cast<float>(kHillTopPoints - 1);
        pts.push_back({x, topAt(x)});
    }
    return pts;
}

Terrain::Terrain(std::uint64_t seed, const GroundLayout& layout) : seed_(seed), layout_(layout) {
    engine::Random r(seed);
    phase1_ = r.range(0.0f, kTwoPi);
    phase2_ = r.range(0.0f, kTwoPi);
}

float Terrain::wave(float x) const {
    // Two long waves, lifted so the ground never sinks below its base (the camera's lowest view).
    float fade = std::clamp((x - layout_.waveStartX) / layout_.waveFadeLength, 0.0f, 1.0f);
    float w = 0.6f * std::sin(x * kTwoPi / 173.0f + phase1_) + 0.4f * std::sin(x * kTwoPi / 67.0f + phase2_);
    return layout_.groundY + fade * layout_.waveAmplitude * (1.0f + w);
}

float Terrain::groundHeight(float x) const {
    // The chain is straight between its vertices; answer with the chain, not the smooth wave.
    float g = std::floor((x - layout_.chunkOrigin) / layout_.spacing);
    float x0 = layout_.chunkOrigin + g * layout_.spacing;
    return engine::lerp(wave(x0), wave(x0 + layout_.spacing), (x - x0) / layout_.spacing);
}

float Terrain::surfaceHeight(float x) const {
    const int index = chunkIndexAt(x);
    if (!hillsKnown_ || hillsChunk_ != index) {
        chunkHills_ = hills(index);
        hillsChunk_ = index;
        hillsKnown_ = true;
    }
    return surfaceHeight(x, chunkHills_);
}

float Terrain::surfaceHeight(float x, const std::vector<HillShape>& chunkHills) const {
    float y = groundHeight(x);
    for (const HillShape& h : chunkHills) {
        if (x >= h.left && x <= h.right()) y = std::max(y, h.topAt(x));
    }
    return y;
}

int Terrain::chunkIndexAt(float x) const {
    return static_cast<int>(std::floor((x - layout_.chunkOrigin) / layout_.chunkLength));
}

float Terrain::chunkLeft(int index) const {
    return layout_.chunkOrigin + static_cast<float>(index) * layout_.chunkLength;
}

std::vector<HillShape> Terrain::hills(int index) const {
    std::vector<HillShape> out;
    float left = chunkLeft(index);
    float right = left + layout_.chunkLength;
    engine::Random r(chunkSeed(seed_, index));
    float x = std::max(left, layout_.firstHillX) + r.range(0.0f, layout_.hillGapMin);
    for (;;) {
        HillShape h;
        h.width = r.range(layout_.hillWidthMin, layout_.hillWidthMax);
        // Flank slope at the foot of a parabola is 4 h / w.
        h.height = std::min(r.range(layout_.hillHeightMin, layout_.hillHeightMax),
                            layout_.hillMaxSlope * h.width / 4.0f);
        h.left = x;
        if (h.right() > right - layout_.spacing) break;
        h.leftY = groundHeight(h.left) - 0.01f;
        h.rightY = groundHeight(h.right()) - 0.01f;
        h.bottomY = std::min(h.leftY, h.rightY) - layout_.hillSink;
        out.push_back(h);
        x = h.right() + r.range(layout_.hillGapMin, layout_.hillGapMax);
    }
    return out;
}

GroundChunk Terrain::chunk(int index) const {
    GroundChunk c;
    c.index = index;
    c.left = chunkLeft(index);
    c.right = chunkLeft(index + 1);
    int edges = static_cast<int>(std::lround(layout_.chunkLength / layout_.spacing));
    // Neighbouring chunks share the seam's point and do not overlap: a hero crossing a seam touches the end
    // of one chain and the start of the next, never the same edge twice.
    c.surface.reserve(static_cast<std::size_t>(edges) + 1);
    for (int i = 0; i <= edges; ++i) {
        float x = i == edges ? c.right : c.left + static_cast<float>(i) * layout_.spacing;
        c.surface.push_back({x, wave(x)});
    }
    c.before = {c.left - layout_.spacing, wave(c.left - layout_.spacing)};
    c.after = {c.right + layout_.spacing, wave(c.right + layout_.spacing)};
    c.hills = hills(index);
    return c;
}

} // namespace game
