#include "scenes/heroes/GhostLook.hpp"

#include "engine/render/Texture.hpp"
#include "game/tables/HeroTraits.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

/// The ghost's pixel under a point of the main body's frame.
engine::Color pixelAt(const engine::Sprite& ghost, engine::Vec2 p) {
    const engine::PixelRect r = ghost.region();
    const float x = ghost.pivot().x * static_cast<float>(r.w) + p.x * ghost.pixelsPerUnit();
    const float y = (1.0f - ghost.pivot().y) * static_cast<float>(r.h) - p.y * ghost.pixelsPerUnit();
    return ghost.texture()->pixel(r.x + static_cast<int>(x), r.y + static_cast<int>(y));
}

// Each hero's ghost is the whole animal in the main body's frame, in the ghost's violets only: every part's
// centre is covered where the rig builder puts that part, and nothing keeps the hero's own colours.
TEST(GhostLook, EveryPartOfTheAnimalInTheGhostsViolets) {
    engine::Texture::setPixelsWanted(true);
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        const game::HeroTraits& hero = game::heroTraits(kind);
        SCOPED_TRACE(hero.name);
        const engine::Sprite ghost = scenes::ghostSprite(hero);
        ASSERT_TRUE(ghost);
        EXPECT_EQ(ghost.name(), std::string("hero.") + hero.name + ".ghost");
        EXPECT_GT(pixelAt(ghost, {}).a, 0.9f) << "the main body";
        for (const game::PartTraits& part : hero.parts) {
            // A polygon's centre of its points: its bounding box may lie off the part (a sloped snout).
            engine::Vec2 centre{};
            for (int i = 0; i < part.pointCount; ++i)
                centre = centre + part.points[static_cast<std::size_t>(i)];
            if (part.pointCount > 0) centre = centre * (1.0f / static_cast<float>(part.pointCount));
            EXPECT_GT(pixelAt(ghost, part.position + centre.rotated(part.rotation)).a, 0.9f) << part.name;
        }
        const engine::Texture& tex = *ghost.texture();
        int painted = 0;
        for (int y = 0; y < tex.height(); ++y) {
            for (int x = 0; x < tex.width(); ++x) {
                const engine::Color c = tex.pixel(x, y);
                if (c.a == 0.0f) continue;
                ++painted;
                // Pale violet to its dark rim: blue the most, then red, then green.
                ASSERT_GE(c.b, c.r) << x << "," << y;
                ASSERT_GE(c.r, c.g) << x << "," << y;
            }
        }
        EXPECT_GT(painted, tex.width() * tex.height() / 10);
        EXPECT_EQ(tex.pixel(0, 0).a, 0.0f) << "a silhouette, not a card";
    }
}

} // namespace
