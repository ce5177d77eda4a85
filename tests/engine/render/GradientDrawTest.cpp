#include "engine/core/Engine.hpp"
#include "engine/display/SdlDisplay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FarLayers.hpp"
#include "engine/render/GpuTextures.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldDrawer.hpp"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Color;

struct Rgb {
    int r, g, b;
};

// Takes four bytes a pixel in the order red, green, blue, alpha. Rows are stepped by `pitch`,
// which may be wider than the visible pixels. Coordinates are not checked.
Rgb at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

/// A 100x100 offscreen view, 10 pixels per unit, over a gradient from red at its bottom to blue at its top.
struct GradientDrawing : ::testing::Test {
    engine::Engine engine;
    std::unique_ptr<engine::SdlDisplay> display;
    engine::GradientRenderer* sky = nullptr;

    // A failed open leaves `display` null, so each test asserts it before calling `shoot`.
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

    // The caller frees the returned surface.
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
    // The quad is 80 pixels tall from row 10, so the centre of row 11 lies about 2% below its top:
    // blue is near 250 and red near 5. Row 88 mirrors this at the bottom.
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
    // The view covers only 10 of the 1000 units, about 0.695 to 0.705 of the way up, so the middle
    // row must show nearly the pure colour of the 0.7 stop.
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
    // One texel at 0.5 texels per unit is 2 units wide, or 20 pixels.
    sprite.sprite = engine::Sprite(tex, "white", 0.5f); // 2x2 units over the middle
    sprite.sortingOrder = 1;
    SDL_Surface* shot = shoot();
    EXPECT_EQ(at(shot, 50, 50).g, 255) << "the sprite in front";
    SDL_FreeSurface(shot);
    // Only the order changes between the two shots. Green tells the layers apart: 255 in the white
    // sprite, 0 throughout this gradient.
    sky->sortingOrder = 2;
    shot = shoot();
    EXPECT_LT(at(shot, 50, 50).g, 10) << "the gradient in front";
    SDL_FreeSurface(shot);
}

constexpr int kFarOrder = -60;

/// A 100x100 view, 10 pixels per unit, drawn twice: by an offscreen display (no far layers, as headless
/// screenshots) and by a drawer with far layers at half size, as a window that fills on the CPU draws.
struct FarLayersDrawing : GradientDrawing {
    SDL_Surface* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::GpuTextures> textures;
    engine::FarLayers far{kFarOrder};

    FarLayersDrawing() {
        window = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(window);
        textures = std::make_unique<engine::GpuTextures>(renderer);
        sky->size = {20.0f, 20.0f};
        sky->sortingOrder = kFarOrder - 10;
    }
    ~FarLayersDrawing() override {
        textures.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_FreeSurface(window);
    }

    /// A far, opaque square of `side` units with its top-left corner at (x, y) in world units.
    void addSquare(float x, float y, float side, Color colour = Color::white()) {
        auto texture = engine::Painter::canvas(4, 4);
        engine::Painter(*texture).clear(colour);
        auto& o = engine.createObject("square");
        o.transform().setLocalPosition({x + side * 0.5f, y - side * 0.5f, 0.0f});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = engine::Sprite(texture, "square", 4.0f / side);
        r.sortingOrder = kFarOrder;
    }

    SDL_Surface* drawWithFarLayers() {
        engine::WorldDrawer(renderer, *textures, &far).draw(engine);
        SDL_RenderPresent(renderer);
        return window;
    }
};

TEST_F(FarLayersDrawing, AFewSmallFarSpritesOverTheSkyAreDrawnSharpAtFullSize) {
    ASSERT_TRUE(display && renderer);
    addSquare(-2.05f, 2.05f, 1.1f); // pixels 29.5.. across and down: an odd edge the half-size target blurs
    SDL_Surface* shot = drawWithFarLayers();
    const Rgb inside = at(shot, 35, 35);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.b, 255);
    // Every pixel is either the square's white or the sky's red-to-blue: nothing was stretched.
    for (int x = 25; x < 45; ++x) {
        const Rgb p = at(shot, x, 35);
        const bool white = p.r == 255 && p.g == 255 && p.b == 255;
        EXPECT_TRUE(white || p.g == 0) << "pixel " << x << " is " << p.r << "," << p.g << "," << p.b;
    }
}

TEST_F(FarLayersDrawing, FarLayersFillingTheViewManyTimesGoThroughTheSmallerTarget) {
    ASSERT_TRUE(display && renderer);
    addSquare(-5.0f, 5.0f, 10.0f); // two opaque layers over the whole view, besides the sky
    addSquare(-5.0f, 5.0f, 10.0f);
    addSquare(-2.05f, 2.05f, 1.1f, Color::black());
    SDL_Surface* shot = drawWithFarLayers();
    EXPECT_EQ(at(shot, 10, 10).r, 255);
    EXPECT_EQ(at(shot, 35, 35).r, 0);
    // Stretched from half size, the black square's odd edge comes out grey.
    bool grey = false;
    for (int x = 25; x < 45; ++x) {
        const Rgb p = at(shot, x, 35);
        grey = grey || (p.r > 0 && p.r < 255);
    }
    EXPECT_TRUE(grey);
}

TEST_F(FarLayersDrawing, AnOpaqueSkyDrawnInBandsMatchesTheShadedOneRowByRow) {
    ASSERT_TRUE(display && renderer);
    sky->size = {6.0f, 8.0f}; // pixels 20..80 across, 10..90 down
    display->draw(engine);
    SDL_Surface* shaded = display->readPixels();
    ASSERT_NE(shaded, nullptr);
    SDL_Surface* banded = drawWithFarLayers();
    for (int y = 0; y < 100; ++y) {
        for (int x : {10, 20, 50, 79, 80, 90}) {
            const Rgb a = at(shaded, x, y);
            const Rgb b = at(banded, x, y);
            EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 6)
                << "at " << x << "," << y;
        }
    }
    SDL_FreeSurface(shaded);
}

TEST(FarLayersClear, AFrameDrawnOverTheLastLeavesNothingOfItWhereverTheClearIsSkipped) {
    // A window that fills on the CPU skips its clear where an opaque sky or the far layers' copy is about to
    // hide all of it; every other frame is cleared first. Nothing of the last frame may show through.
    struct Case {
        const char* name;
        float skySide;
        float skyAlpha;
        int farSquares;
        int w;
        int h;
    };
    const Case cases[] = {
        {"an opaque sky over the view", 20.0f, 1.0f, 0, 100, 100},
        {"the far layers through the target", 20.0f, 1.0f, 2, 100, 100},
        {"the far layers through the target of an odd window", 20.0f, 1.0f, 2, 101, 99},
        {"a sky smaller than the view", 6.0f, 1.0f, 0, 100, 100},
        {"a sky smaller than the view, through the target", 6.0f, 1.0f, 3, 100, 100},
        {"a see-through sky", 20.0f, 0.5f, 0, 100, 100},
    };
    const int screenW = engine::Screen::width();
    const int screenH = engine::Screen::height();
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        engine::Engine engine;
        auto& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        auto& view = cam.addComponent<engine::Camera>();
        view.orthographicSize = static_cast<float>(c.h) / 20.0f;
        view.backgroundColor = Color::black();
        auto& sky = engine.createObject("sky").addComponent<engine::GradientRenderer>();
        sky.size = {c.skySide, c.skySide};
        sky.stops = {{0.0f, Color{1.0f, 0.0f, 0.0f, c.skyAlpha}},
                     {1.0f, Color{0.0f, 0.0f, 1.0f, c.skyAlpha}}};
        sky.sortingOrder = kFarOrder - 10;
        auto white = engine::Painter::canvas(4, 4);
        engine::Painter(*white).clear(Color::white());
        for (int i = 0; i < c.farSquares; ++i) {
            auto& r = engine.createObject("square").addComponent<engine::SpriteRenderer>();
            r.sprite = engine::Sprite(white, "square", 4.0f / 12.0f);
            r.sortingOrder = kFarOrder;
        }
        SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
        ASSERT_TRUE(window && renderer);
        {
            engine::GpuTextures textures(renderer);
            engine::FarLayers far{kFarOrder};
            // The same frame over a black and over a green last frame, in the window and in the target.
            auto drawOver = [&](Uint8 g) {
                SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, g, 0));
                if (SDL_Texture* target = far.target(renderer, c.w, c.h)) {
                    SDL_SetRenderTarget(renderer, target);
                    SDL_SetRenderDrawColor(renderer, 0, g, 0, 255);
                    SDL_RenderClear(renderer);
                    SDL_SetRenderTarget(renderer, nullptr);
                }
                engine::WorldDrawer(renderer, textures, &far).draw(engine);
                SDL_RenderPresent(renderer);
                return std::vector<Uint8>(static_cast<Uint8*>(window->pixels),
                                          static_cast<Uint8*>(window->pixels) + window->pitch * c.h);
            };
            const std::vector<Uint8> overBlack = drawOver(0);
            EXPECT_TRUE(overBlack == drawOver(255)) << c.name;
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(window);
    }
    engine::Screen::setSize(screenW, screenH);
}

TEST(FarLayersChoice, TheTargetIsTakenAndLeftOnlyOnceTheSavingIsClearlyPastTheWindow) {
    // Layers hovering at the edge must not flip the look between soft and sharp from frame to frame.
    engine::FarLayers far{0};
    const double window = 1000.0;
    struct Step {
        double saved;
        bool viaTarget;
    };
    const Step steps[] = {{1100.0, false}, {1300.0, true}, {1000.0, true},
                          {850.0, true},   {700.0, false}, {1100.0, false}};
    for (const Step& step : steps)
        EXPECT_EQ(far.worthTarget(step.saved, window), step.viaTarget) << "saving " << step.saved;
}

} // namespace
