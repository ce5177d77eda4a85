#include "ui/GroundMarker.hpp"

#include <gtest/gtest.h>

namespace {

TEST(GroundMarker, CountsWholeMetresBelowTheViewAndNothingWhileTheGroundShows) {
    struct Case {
        float cameraY, halfHeight, groundY;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {10.0f, 4.0f, 0.0f, 6},            // bottom edge at 6, ground at 0
        {10.0f, 4.0f, 5.5f, 1},            // half a metre still reads as one, never as 0m
        {10.0f, 4.0f, 6.0f, std::nullopt}, // ground right at the edge: in view
        {3.0f, 4.0f, 0.0f, std::nullopt},  // ground in the middle of the view
        {130.0f, 6.0f, -20.0f, 144},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::GroundMarker::metresBelow(c.cameraY, c.halfHeight, c.groundY), c.expected)
            << c.cameraY << " " << c.halfHeight << " " << c.groundY;
}

} // namespace
