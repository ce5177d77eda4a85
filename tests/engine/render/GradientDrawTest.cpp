#include "engine/core/Engine.hpp"
#include "engine/display/SdlDisplay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Color;

struct Rgb {
    int r, g, b;
};

Rgb at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

/// A 100x100 offscreen view, 10 pixels per unit, over a gradient from red at its bottom to blue at its top.
struct GradientDrawing : ::testing::Test {
    engine::Engine engine;
    std::unique_ptr<engine::SdlDisplay> display;
    engine::GradientRenderer* sky = nullptr;

    GradientDrawing() {
        std::string error;
        display = engine::SdlDisplay::openOffscreen(100, 100, error);
        auto& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        auto& view = cam.addComponent<engine::Camera>();
        view.orthographicSize = 5.0f;
        view.backgroundColor = Color::black();
        sky = &engine.createObject("sky").addComponent<engine::GradientRenderer>();
        sky->stops = {{0.0f, Color::rgb(255, 0, 0)}, {1.0f, Color::rgb(0, 0, 255)}};
    }

    SDL_Surface* shoot() {
        display->draw(engine);
        return display->readPixels();
    }
};

TEST_F(GradientDrawing, ColoursFollowTheStopsAndOnlyTheQuadIsFilled) {
    ASSERT_TRUE(display);
    sky->size = {6.0f, 8.0f}; // pixels 20..80 across, 10..90 down
    SDL_Surface* shot = shoot();
    ASSERT_NE(shot, nullptr);
    const Rgb top = at(shot, 50, 11);
    const Rgb middle = at(shot, 50, 50);
    const Rgb bottom = at(shot, 50, 88);
    EXPECT_GT(top.b, 240);
    EXPECT_LT(top.r, 15);
    EXPECT_NEAR(middle.r, 128, 4);
    EXPECT_NEAR(middle.b, 128, 4);
    EXPECT_GT(bottom.r, 240);
    const Rgb outside = at(shot, 10, 50);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "beside the quad is the camera's background";
    EXPECT_EQ(at(shot, 50, 5).b, 0) << "above it too";
    SDL_FreeSurface(shot);
}

TEST_F(GradientDrawing, AQuadFarLargerThanTheViewShowsTheRightSliceOfItsStops) {
    ASSERT_TRUE(display);
    // 1000 units tall, centred 200 units below the view: the view's middle sits at 0.7 of the way up.
    sky->size = {2000.0f, 1000.0f};
    sky->transform().setPosition({0.0f, -200.0f, 0.0f});
    sky->stops = {
        {0.0f, Color::rgb(0, 0, 0)}, {0.7f, Color::rgb(0, 200, 0)}, {1.0f, Color::rgb(0, 200, 200)}};
    SDL_Surface* shot = shoot();
    ASSERT_NE(shot, nullptr);
    for (int x : {0, 50, 99}) {
        const Rgb c = at(shot, x, 50);
        EXPECT_NEAR(c.g, 200, 3) << x;
        EXPECT_LT(c.b, 6) << x;
    }
    SDL_FreeSurface(shot);
}

TEST_F(GradientDrawing, SortsWithSpritesByOrder) {
    ASSERT_TRUE(display);
    sky->size = {10.0f, 10.0f};
    auto tex = engine::Texture::create(1, 1);
    tex->fill(Color::rgb(255, 255, 255));
    auto& sprite = engine.createObject("cover").addComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::Sprite(tex, "white", 0.5f); // 2x2 units over the middle
    sprite.sortingOrder = 1;
    SDL_Surface* shot = shoot();
    EXPECT_EQ(at(shot, 50, 50).g, 255) << "the sprite in front";
    SDL_FreeSurface(shot);
    sky->sortingOrder = 2;
    shot = shoot();
    EXPECT_LT(at(shot, 50, 50).g, 10) << "the gradient in front";
    SDL_FreeSurface(shot);
}

} // namespace
