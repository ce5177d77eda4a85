/*
 * Computes the ground from a seed without storing any of it. Two phases fixed in the constructor
 * shape the waves, while each chunk's hills come from a fresh generator seeded by its index, so
 * chunks can be asked for in any order. Hills rest on the straight-edged chain rather than the
 * smooth wave. The order of random draws is part of the result: adding or moving one changes the
 * terrain of every seed.
 */
#include "scenes/world/Terrain.hpp"

#include "engine/core/Random.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

using engine::Vec2;
using namespace layout;

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr int kHillTopPoints = 9;

// Negative indices are sign-extended and the unsigned arithmetic wraps, so they give well-defined
// seeds too.
std::uint64_t chunkSeed(std::uint64_t seed, int index) {
    return seed * 0x9E3779B97F4A7C15ull +
           static_cast<std::uint64_t>(static_cast<std::int64_t>(index)) * 0xD1B54A32D192ED03ull;
}

} // namespace

// The factor 4u(1 - u) is 0 at both ends and 1 at the middle, so height is the rise above the
// sloping base line at mid-width.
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

Terrain::Terrain(std::uint64_t seed) : seed_(seed) {
    engine::Random r(seed);
    phase1_ = r.range(0.0f, kTwoPi);
    phase2_ = r.range(0.0f, kTwoPi);
}

float Terrain::wave(float x) const {
    // Two long waves, lifted so the ground never sinks below its base (the camera's lowest view).
    float fade = std::clamp((x - kWaveStartX) / kWaveFadeLength, 0.0f, 1.0f);
    // The weights add up to 1, so w stays within -1 and 1 and the lift within 0 and twice the
    // amplitude.
    float w = 0.6f * std::sin(x * kTwoPi / 173.0f + phase1_) + 0.4f * std::sin(x * kTwoPi / 67.0f + phase2_);
    return kGroundY + fade * kWaveAmplitude * (1.0f + w);
}

float Terrain::groundHeight(float x) const {
    // The chain is straight between its vertices; answer with the chain, not the smooth wave.
    float g = std::floor((x - kChunkOrigin) / kGroundSpacing);
    float x0 = kChunkOrigin + g * kGroundSpacing;
    return engine::lerp(wave(x0), wave(x0 + kGroundSpacing), (x - x0) / kGroundSpacing);
}

float Terrain::surfaceHeight(float x) const {
    float y = groundHeight(x);
    // One chunk's hills are enough, because no hill crosses a seam.
    for (const HillShape& h : hills(chunkIndexAt(x))) {
        if (x >= h.left && x <= h.right()) y = std::max(y, h.topAt(x));
    }
    return y;
}

int Terrain::chunkIndexAt(float x) {
    // Floor, not truncation, matters left of the origin: with origin 10 and length 200, x -50
    // gives chunk -1, not 0.
    return static_cast<int>(std::floor((x - kChunkOrigin) / kChunkLength));
}

float Terrain::chunkLeft(int index) {
    return kChunkOrigin + static_cast<float>(index) * kChunkLength;
}

std::vector<HillShape> Terrain::hills(int index) const {
    std::vector<HillShape> out;
    float left = chunkLeft(index);
    float right = left + kChunkLength;
    engine::Random r(chunkSeed(seed_, index));
    float x = std::max(left, kFirstHillX) + r.range(0.0f, kHillGapMin);
    for (;;) {
        HillShape h;
        h.width = r.range(kHillWidthMin, kHillWidthMax);
        // Flank slope at the foot of a parabola is 4 h / w.
        h.height = std::min(r.range(kHillHeightMin, kHillHeightMax), kHillMaxSlope * h.width / 4.0f);
        h.left = x;
        // The first hill that doesn't fit ends the chunk. Since x only moves right, the loop must
        // reach this.
        if (h.right() > right - kGroundSpacing) break;
        h.leftY = groundHeight(h.left) - 0.01f;
        h.rightY = groundHeight(h.right()) - 0.01f;
        h.bottomY = std::min(h.leftY, h.rightY) - kHillSink;
        out.push_back(h);
        x = h.right() + r.range(kHillGapMin, kHillGapMax);
    }
    return out;
}

GroundChunk Terrain::chunk(int index) const {
    GroundChunk c;
    c.index = index;
    c.left = chunkLeft(index);
    c.right = c.left + kChunkLength;
    int edges = static_cast<int>(std::lround(kChunkLength / kGroundSpacing));
    c.surface.reserve(static_cast<std::size_t>(edges) + 2);
    // A 200 long chunk with spacing 4 has 50 edges and gets 52 points, the last one 4 past its
    // right end.
    for (int i = 0; i <= edges + 1; ++i) {
        float x = c.left + static_cast<float>(i) * kGroundSpacing;
        c.surface.push_back({x, wave(x)});
    }
    c.hills = hills(index);
    return c;
}

} // namespace scenes
