#include "ui/flight/GroundMarker.hpp"

#include <gtest/gtest.h>

namespace {

TEST(GroundMarker, CountsWholeMetresBelowTheViewAndNothingWhileTheGroundIsNear) {
    struct Case {
        float cameraY, halfHeight, groundY;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {20.0f, 4.0f, 0.0f, 16},            // bottom edge at 16, ground at 0
        {20.0f, 4.0f, 10.5f, 6},            // part of a metre reads as a whole one
        {20.0f, 4.0f, 11.0f, 5},            // just far enough to mark
        {20.0f, 4.0f, 11.5f, std::nullopt}, // about to come into view
        {3.0f, 4.0f, 0.0f, std::nullopt},   // in the middle of the view
        {130.0f, 6.0f, -20.0f, 144},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::GroundMarker::metresBelow(c.cameraY, c.halfHeight, c.groundY), c.expected)
            << c.cameraY << " " << c.halfHeight << " " << c.groundY;
}

} // namespace
