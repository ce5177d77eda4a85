#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <SDL_image.h>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using engine::Color;

constexpr int kW = 160;
constexpr int kH = 90;

// Texels of the sprite, as it is painted: top-left red, top-right green, bottom-left blue, bottom-right
// white.
constexpr std::array<Color, 4> kTexels{Color::rgb(220, 30, 30), Color::rgb(30, 200, 30),
                                       Color::rgb(30, 30, 220), Color::rgb(250, 250, 250)};

struct Rgb {
    int r, g, b;
};

// Colour channels are floats from 0 to 1, so they are scaled and rounded to bytes first. Each
// channel may be off by 3; alpha is not compared.
bool near(Rgb p, Color c) {
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - byte(c.r)) <= 3 && std::abs(p.g - byte(c.g)) <= 3 && std::abs(p.b - byte(c.b)) <= 3;
}

/// A 2x2-texel sprite scaled far past the view (two million pixels a side), its centre at the camera, so each
/// quarter of the screen shows one texel; shot without a display.
class HugeSprite : public testing::Test {
protected:
    /// The screen's quarters (top-left, top-right, bottom-left, bottom-right) after drawing with the given
    /// turn and mirroring; false when no picture was written.
    bool shoot(float degrees, bool flipX, std::array<Rgb, 4>& quarters) {
        engine::Engine engine;
        auto display = engine::Display::create({engine::DisplayOptions::Kind::None, kW, kH});
        display->attach(engine);
        auto& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.addComponent<engine::Camera>().orthographicSize = 4.5f; // 10 pixels a unit
        auto texture = engine::Painter::canvas(2, 2);
        engine::Painter paint(*texture);
        for (int i = 0; i < 4; ++i)
            paint.fillRect(static_cast<float>(i % 2), static_cast<float>(i / 2), 1, 1,
                           kTexels[static_cast<std::size_t>(i)]);
        auto& sprite = engine.createObject("sky").addComponent<engine::SpriteRenderer>();
        sprite.sprite = engine::Sprite(texture, "quarters", 2.0f);
        sprite.flipX = flipX;
        sprite.transform().setLocalScale({2e5f, 2e5f});
        sprite.transform().setLocalRotation(degrees);
        engine.frame(1.0f / 60.0f);
        std::string error;
        const std::optional<std::string> png = display->screenshotPng(engine, error);
        if (!png) return false;
        SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
        if (!loaded) return false;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const int at[4][2] = {
            {kW / 4, kH / 4}, {3 * kW / 4, kH / 4}, {kW / 4, 3 * kH / 4}, {3 * kW / 4, 3 * kH / 4}};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + at[i][1] * s->pitch + at[i][0] * 4;
            quarters[i] = {p[0], p[1], p[2]};
        }
        SDL_FreeSurface(s);
        return true;
    }
};

TEST_F(HugeSprite, ShowsTheTexelsInViewHoweverItIsTurnedOrMirrored) {
    struct Case {
        const char* name;
        float degrees;
        bool flipX;
        // Indices into `kTexels`, in the order of the quarters. A quarter turn left carries the
        // top-right texel (1) to the top-left and the bottom-right one (3) to the top-right,
        // giving {1, 3, 0, 2}.
        std::array<int, 4> texelInQuarter;
    };
    for (const Case& c :
         {Case{"upright", 0.0f, false, {0, 1, 2, 3}}, Case{"mirrored", 0.0f, true, {1, 0, 3, 2}},
          Case{"a quarter turn left", 90.0f, false, {1, 3, 0, 2}},
          Case{"a little turned", 10.0f, false, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.name);
        std::array<Rgb, 4> quarters{};
        ASSERT_TRUE(shoot(c.degrees, c.flipX, quarters));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(near(quarters[i], kTexels[static_cast<std::size_t>(c.texelInQuarter[i])]))
                << "quarter " << i << ": " << quarters[i].r << "," << quarters[i].g << "," << quarters[i].b;
        }
    }
}

} // namespace
