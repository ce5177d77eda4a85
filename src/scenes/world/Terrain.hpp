#pragma once

#include "engine/core/Math.hpp"

#include <cstdint>
#include <vector>

namespace scenes {

/// A convex bump on the ground: a parabola over the straight line between the ground at its two ends.
struct HillShape {
    float left = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float leftY = 0.0f;  ///< ground height at the left end
    float rightY = 0.0f; ///< ground height at the right end
    float bottomY = 0.0f;

    float right() const { return left + width; }
    /// Height of the hill's top at x (only meaningful inside the hill).
    float topAt(float x) const;
    /// Convex outline, counter-clockwise: the top from left to right, then the sunken base.
    std::vector<engine::Vec2> outline() const;
};

/// One stretch of ground: the chain points (left to right, reaching one edge into the next chunk so that a
/// hero crossing the seam is always carried by a chain) and the hills standing on it.
struct GroundChunk {
    int index = 0;
    float left = 0.0f;
    float right = 0.0f;
    std::vector<engine::Vec2> surface;
    std::vector<HillShape> hills;
};

/// The endless ground, generated from a seed: the same seed and chunk index always give the same chunk, so
/// chunks removed behind the hero come back identical if it turns round.
class Terrain {
public:
    explicit Terrain(std::uint64_t seed);

    /// Height of the ground chain at x (hills not included).
    float groundHeight(float x) const;
    /// Height of whatever the hero would land on at x: the ground or a hill on it.
    float surfaceHeight(float x) const;
    GroundChunk chunk(int index) const;
    static int chunkIndexAt(float x);
    static float chunkLeft(int index);

private:
    float wave(float x) const;
    std::vector<HillShape> hills(int index) const;

    std::uint64_t seed_;
    float phase1_;
    float phase2_;
};

} // namespace scenes
