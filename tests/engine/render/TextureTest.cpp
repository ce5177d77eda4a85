/*
 * Checks that a texture given a paint callback runs it when its pixels are first needed, and then
 * just once. The fixture's callback counts its runs and draws the same dot that a second texture
 * gets straight away, so the two can be compared pixel by pixel. The second test covers the cases
 * where the callback must not run at all.
 */
#include "engine/render/Texture.hpp"

#include "engine/render/Painter.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Color;

void paintDot(engine::Texture& t) {
    engine::Painter(t).fillCircle({6.0f, 5.0f}, 4.0f, Color::rgb(200, 40, 40));
}

struct PaintedOnUse : ::testing::Test {
    int paints = 0;
    std::shared_ptr<engine::Texture> make() {
        return engine::Texture::paintedOnUse(12, 10, [this](engine::Texture& t) {
            ++paints;
            paintDot(t);
        });
    }
    // The switch is static, shared by all textures, so it is turned back on here even after a
    // failed test.
    ~PaintedOnUse() override { engine::Texture::setPixelsWanted(true); }
};

TEST_F(PaintedOnUse, PaintsOnceWhenFirstLookedAtWithTheSamePixelsAsAtOnce) {
    auto eager = engine::Texture::create(12, 10);
    paintDot(*eager);
    // Every way of looking at the pixels paints them first, the answer the same as a texture painted at once.
    const std::function<void(engine::Texture&)> looks[] = {
        [](engine::Texture& t) { EXPECT_FALSE(t.blank()); },
        [](engine::Texture& t) { EXPECT_EQ(t.pixels().size(), 12u * 10u * 4u); },
        [&](engine::Texture& t) { EXPECT_EQ(t.pixel(6, 5), eager->pixel(6, 5)); },
        [](engine::Texture& t) { t.setPixel(0, 0, Color::rgb(1, 2, 3)); },
        [](engine::Texture& t) { t.editPixels(); },
    };
    for (const auto& look : looks) {
        paints = 0;
        auto lazy = make();
        EXPECT_EQ(lazy->width(), 12);
        EXPECT_EQ(lazy->height(), 10);
        EXPECT_EQ(paints, 0) << "nothing is painted until someone looks";
        const std::uint64_t version = lazy->version();
        look(*lazy);
        EXPECT_EQ(paints, 1);
        EXPECT_GT(lazy->version(), version) << "a renderer's copy made before would be refreshed";
        lazy->pixels();
        EXPECT_EQ(paints, 1) << "painted once";
        // x starts at 1 because the setPixel look overwrites (0, 0), which would then differ from
        // the eager copy.
        for (int y = 0; y < 10; ++y)
            for (int x = 1; x < 12; ++x) ASSERT_EQ(lazy->pixel(x, y), eager->pixel(x, y)) << x << "," << y;
    }
}

TEST_F(PaintedOnUse, NeverPaintsWhatIsReleasedOrWhatNoPixelsAreWantedFor) {
    auto released = make();
    // Dropped before any look, so blank() must answer true here without painting, unlike on a
    // texture still waiting to be painted.
    released->releasePixels();
    EXPECT_TRUE(released->blank());
    engine::Texture::setPixelsWanted(false);
    auto unwanted = make();
    EXPECT_TRUE(unwanted->blank());
    EXPECT_EQ(unwanted->width(), 12);
    EXPECT_EQ(paints, 0);
}

} // namespace
