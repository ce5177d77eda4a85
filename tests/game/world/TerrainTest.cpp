/*
 * Checks the generated ground and the streamer that keeps pieces of it alive around a moving
 * point. The terrain tests fetch chunks by index, compare equal and different seeds, and hold
 * seams, hills and height queries against the layout's limits. The streamer test flies far out in
 * an engine whose frames release dropped chunks, then returns to the start and compares its hill
 * count with a freshly built world. Seam points and repeated height queries are compared for exact
 * float equality, so the generator must give identical results, not merely close ones.
 */
#include "game/world/Terrain.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/world/GroundStreamer.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using game::GroundChunk;
using game::Terrain;
constexpr const game::GroundLayout& kLayout = scenes::layout::kGround;

// Takes each corner of the closed outline, wrapping past the last point, and rejects a right turn,
// so the points must run counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) gives a cross
// product of 1 at each corner; listed backwards it gives -1 and fails. The small negative
// tolerance lets nearly straight corners through.
bool convex(const std::vector<Vec2>& pts) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
        if (engine::cross(b - a, c - b) < -1e-4f) return false;
    }
    return true;
}

TEST(Terrain, ChunksAreTheSameForTheSameSeedAndDifferForAnother) {
    Terrain a(42, kLayout), b(42, kLayout), c(43, kLayout);
    for (int i : {-1, 0, 3, 40}) {
        GroundChunk ca = a.chunk(i), cb = b.chunk(i);
        ASSERT_EQ(ca.surface.size(), cb.surface.size());
        for (std::size_t k = 0; k < ca.surface.size(); ++k) EXPECT_EQ(ca.surface[k], cb.surface[k]);
        ASSERT_EQ(ca.hills.size(), cb.hills.size());
        for (std::size_t k = 0; k < ca.hills.size(); ++k) EXPECT_EQ(ca.hills[k].left, cb.hills[k].left);
    }
    bool differs = false;
    // One differing chunk among the five is enough. Index 20 needs chunks of at least 21 surface
    // points.
    for (int i = 1; i < 6; ++i)
        differs |= a.chunk(i).hills.size() != c.chunk(i).hills.size() ||
                   a.chunk(i).surface[20].y != c.chunk(i).surface[20].y;
    EXPECT_TRUE(differs);
}

TEST(Terrain, ShapesStayWithinWhatBox2DAndTheCameraHandle) {
    Terrain t(7, kLayout);
    int hillCount = 0;
    for (int i = -2; i < 60; ++i) {
        GroundChunk c = t.chunk(i);
        SCOPED_TRACE(i);
        // Edges a few body lengths long, running left to right, never below the camera's lowest view.
        for (std::size_t k = 0; k + 1 < c.surface.size(); ++k) {
            EXPECT_GE(c.surface[k + 1].x - c.surface[k].x, 2.5f);
            EXPECT_GE(c.surface[k].y, kLayout.groundY);
        }
        // Neighbours meet at the seam's point without overlapping, each knowing the other's next point.
        GroundChunk next = t.chunk(i + 1);
        EXPECT_EQ(c.surface.back(), next.surface.front());
        EXPECT_EQ(c.after, next.surface[1]);
        EXPECT_EQ(next.before, c.surface[c.surface.size() - 2]);
        EXPECT_EQ(c.surface.front().x, c.left);
        EXPECT_EQ(c.surface.back().x, c.right);
        for (const auto& h : c.hills) {
            ++hillCount;
            EXPECT_GE(h.left, c.left);
            EXPECT_LE(h.right(), c.right);
            EXPECT_GE(h.left, kLayout.firstHillX) << "the landing zone stays flat";
            // 4 * height / width is the slope at the foot of a parabola: 3 high and 24 wide gives
            // 0.5.
            EXPECT_LE(4.0f * h.height / h.width, kLayout.hillMaxSlope + 1e-4f);
            EXPECT_TRUE(convex(h.outline()));
            // The foot of the hill meets the ground chain.
            EXPECT_NEAR(h.topAt(h.left), t.groundHeight(h.left), 0.02f);
            EXPECT_NEAR(h.topAt(h.right()), t.groundHeight(h.right()), 0.02f);
            EXPECT_GT(t.surfaceHeight(h.left + h.width * 0.5f), t.groundHeight(h.left + h.width * 0.5f));
        }
    }
    // Without this, a generator that made no hills would skip the inner loop's checks and still
    // pass.
    EXPECT_GT(hillCount, 40);
}

// Skips chunks already marked dead, since they can stay among the root's children until a frame
// frees them.
std::size_t liveHills(const engine::GameObject& root) {
    std::size_t n = 0;
    for (const engine::GameObject* chunk : root.children()) {
        if (!chunk->alive()) continue;
        for (const engine::GameObject* c : chunk->children()) n += c->name() == "hill";
    }
    return n;
}

TEST(Terrain, TheSurfaceUnderAPointIsItsOwnChunksWhereverTheLastQuestionWas) {
    const Terrain t(7, kLayout);
    const Terrain other(8, kLayout);
    // The reference answer names the hills of x's own chunk explicitly instead of leaving the
    // terrain to find them.
    const auto expected = [&t](float x) { return t.surfaceHeight(x, t.hills(t.chunkIndexAt(x))); };
    // Forward and back over chunk edges, far jumps, and a copy that carries what the first one remembers.
    const float len = kLayout.chunkLength;
    for (float x : {10.0f, 10.5f, len - 0.01f, len + 0.01f, 3.0f, 40.0f * len + 2.0f, -len * 0.5f, 12.0f}) {
        ASSERT_EQ(t.surfaceHeight(x), expected(x)) << x;
    }
    // Each pass asks from both ends, first at 0 and 6 chunk lengths, so successive questions lie
    // far apart until the two sweeps cross in the middle.
    for (float x = 0.0f; x < 6.0f * len; x += len * 0.037f) {
        ASSERT_EQ(t.surfaceHeight(x), expected(x)) << x;
        ASSERT_EQ(t.surfaceHeight(6.0f * len - x), expected(6.0f * len - x)) << x;
    }
    // Starts on seed 8 and is overwritten with seed 7, so the answer at 12 must come from seed 7
    // alone.
    Terrain copy = other;
    copy = t;
    EXPECT_EQ(copy.surfaceHeight(12.0f), expected(12.0f));
    EXPECT_EQ(other.surfaceHeight(12.0f), other.surfaceHeight(12.0f, other.hills(other.chunkIndexAt(12.0f))));
}

TEST(GroundStreamer, KeepsAFewChunksAroundTheHeroWhereverItGoes) {
    engine::Engine engine(1);
    engine::GameObject& root = engine.createObject("ground");
    auto& streamer = root.addComponent<game::GroundStreamer>(Terrain(5, kLayout));
    std::size_t most = 0;
    for (float x = 0.0f; x < 20000.0f; x += 37.0f) {
        streamer.streamAround(x);
        engine.frame(1.0f / 60.0f); // frees what was dropped
        most = std::max(most, streamer.liveChunks());
        ASSERT_GE(streamer.liveChunks(), 2u);
    }
    EXPECT_LE(most, 4u) << "the cost must not grow with the distance flown";
    EXPECT_LE(root.childCount(), 4u);

    // Flying back finds the same ground again.
    streamer.streamAround(0.0f);
    engine.frame(1.0f / 60.0f);
    std::size_t back = liveHills(root);
    engine::Engine fresh(1);
    engine::GameObject& other = fresh.createObject("ground");
    other.addComponent<game::GroundStreamer>(Terrain(5, kLayout)).streamAround(0.0f);
    EXPECT_EQ(back, liveHills(other));
}

} // namespace
