#pragma once

#include "engine/core/Math.hpp"
#include "game/world/GroundLayout.hpp"

#include <cstdint>
#include <vector>

namespace game {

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

/// One stretch of ground: the chain points (left to right, from the chunk's left edge to its right edge,
/// where the next chunk's chain starts at the same point) and the hills standing on it. `before` and `after`
/// are the neighbours' points next to the seams, so the chain meets its neighbours smoothly.
struct GroundChunk {
    int index = 0;
    float left = 0.0f;
    float right = 0.0f;
    std::vector<engine::Vec2> surface;
    engine::Vec2 before{};
    engine::Vec2 after{};
    std::vector<HillShape> hills;
};

/// The endless ground, generated from a seed: the same seed and chunk index always give the same chunk, so
/// chunks removed behind the hero come back identical if it turns round.
class Terrain {
public:
    Terrain(std::uint64_t seed, const GroundLayout& layout);

    const GroundLayout& layout() const { return layout_; }
    /// Height of the ground chain at x (hills not included).
    float groundHeight(float x) const;
    /// Height of whatever the hero would land on at x: the ground or a hill on it.
    float surfaceHeight(float x) const;
    /// The same, given the hills of the chunk at x (`hills(chunkIndexAt(x))`), for callers that keep them.
    float surfaceHeight(float x, const std::vector<HillShape>& chunkHills) const;
    /// The hills standing on chunk `index`.
    std::vector<HillShape> hills(int index) const;
    GroundChunk chunk(int index) const;
    int chunkIndexAt(float x) const;
    float chunkLeft(int index) const;

private:
    float wave(float x) const;

    std::uint64_t seed_;
    GroundLayout layout_;
    float phase1_;
    float phase2_;
    // The hills of the chunk last asked about: the readouts ask about the same place frame after frame, and
    // working a chunk's hills out costs a thousand instructions.
    mutable int hillsChunk_ = 0;
    mutable bool hillsKnown_ = false;
    mutable std::vector<HillShape> chunkHills_;
};

} // namespace game
