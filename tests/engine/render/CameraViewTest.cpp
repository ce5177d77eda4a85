/*
 * Checks how an orthographic camera fits its view to the screen shape. Each case sets a screen
 * size and compares the half height, half width, units per pixel and a screen-to-world point with
 * one another's expected values.
 */
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CameraView, ScreensNarrowerThanTheMinimumAspectKeepItsWidthAndSeeMoreHeight) {
    engine::Engine engine(1);
    auto& cam = engine.createObject("cam").addComponent<engine::Camera>();
    cam.orthographicSize = 3.3f;
    cam.minAspect = 1.0f;
    struct Case {
        int w, h;
        float halfHeight, halfWidth;
    };
    // For 720x1280 the aspect is 0.5625, below the minimum of 1, so the half height grows to 3.3 /
    // 0.5625, about 5.87, and the half width stays 3.3.
    const Case cases[] = {
        {1280, 720, 3.3f, 3.3f * 1280.0f / 720.0f}, // landscape: the size as set
        {1000, 1000, 3.3f, 3.3f},                   // exactly the minimum
        {720, 1280, 3.3f * 1280.0f / 720.0f, 3.3f}, // portrait: a square's width
    };
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        EXPECT_FLOAT_EQ(cam.viewHalfHeight(), c.halfHeight) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(cam.halfWidth(), c.halfWidth) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(cam.unitsPerPixel() * float(c.h), 2.0f * c.halfHeight);
        // The screen's right edge is where the half width says.
        EXPECT_NEAR(cam.screenToWorld({float(c.w), 0.0f}).x, c.halfWidth, 1e-4f);
    }
    // The screen is still 720x1280 from the last case, where a minimum of 1 gave about 5.87.
    cam.minAspect = 0.0f;
    EXPECT_FLOAT_EQ(cam.viewHalfHeight(), 3.3f) << "off: always the size as set";
    engine::Screen::setSize(1280, 720);
}

} // namespace
