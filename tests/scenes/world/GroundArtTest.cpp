#include "scenes/world/GroundArt.hpp"

#include "engine/core/Engine.hpp"
#include "game/world/Terrain.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <gtest/gtest.h>

namespace {

// Neighbouring chunks share only the seam: the turf and dirt of one end where the next begins, so nothing
// is drawn twice (a second strip of grass) across a seam.
TEST(GroundArt, EachChunkPaintsOnlyItsOwnStretch) {
    engine::Engine engine;
    const game::Terrain terrain(171, scenes::layout::kGround);
    for (int index : {1, 4}) {
        SCOPED_TRACE(index);
        const game::GroundChunk shape = terrain.chunk(index);
        engine::GameObject& chunk = engine.createObject("ground");
        scenes::paintGroundChunk(chunk, shape, 5);
        int turf = 0;
        for (const engine::GameObject* piece : chunk.children()) {
            if (piece->name() != "grass" && piece->name() != "dirt") continue;
            const float x = piece->transform().position().x;
            EXPECT_GT(x, shape.left) << piece->name();
            EXPECT_LT(x, shape.right) << piece->name();
            turf += piece->name() == "grass";
        }
        EXPECT_GE(turf, static_cast<int>(shape.surface.size()) - 1);
    }
}

} // namespace
