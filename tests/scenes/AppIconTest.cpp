#include "scenes/AppIcon.hpp"

#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

namespace {

// The icon is a rounded tile: clear corners, an opaque middle, and the giraffe's coat somewhere on it, at
// the smallest size a panel shows and the largest a store does.
TEST(AppIcon, ARoundedTileWithTheHeroOnItAtEverySize) {
    for (int size : {16, 48, 512}) {
        const auto icon = scenes::paintAppIcon(size);
        ASSERT_EQ(icon->width(), size);
        ASSERT_EQ(icon->height(), size);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon->pixel(x, y).a, 0.0f) << size << " corner " << x << "," << y;
        EXPECT_EQ(icon->pixel(size / 2, size / 2).a, 1.0f) << size;
        int coat = 0; // the giraffe's golden coat (242, 183, 64); the ramp's wood is darker
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const engine::Color c = icon->pixel(x, y);
                if (c.a > 0.9f && c.r > 0.88f && c.g > 0.64f && c.g < 0.8f && c.b < 0.35f) ++coat;
            }
        }
        EXPECT_GT(coat, size * size / 200) << size;
    }
}

} // namespace
