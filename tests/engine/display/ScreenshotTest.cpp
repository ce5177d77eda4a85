#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiPainter.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using engine::Color;
using engine::Vec2;

struct Rgba {
    int r, g, b, a;
};

Rgba pixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool is(Rgba p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}

/// A 320x180 screen; orthographicSize 4.5 gives 20 pixels per world unit.
struct SmallScene : ::testing::Test {
    engine::Engine engine;

    void build() {
        auto& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        auto& c = cam.addComponent<engine::Camera>();
        c.orthographicSize = 4.5f;
        c.backgroundColor = Color::rgb(20, 40, 200);

        // A red 2x2-unit square painted with the painter, centred on the camera; a white one in front of its
        // right half, drawn later by sorting order although created first.
        auto white = engine::Painter::canvas(20, 40);
        engine::Painter(*white).fillRect(0, 0, 20, 40, Color::white());
        auto& front = engine.createObject("front").addComponent<engine::SpriteRenderer>();
        front.sprite = engine::Sprite(white, "white", 20.0f);
        front.sortingOrder = 1;
        front.transform().setPosition({1.0f, 0.0f});
        auto red = engine::Painter::canvas(40, 40);
        engine::Painter(*red).fillRoundedRect(0, 0, 40, 40, 6, Color::rgb(220, 30, 30));
        auto& back = engine.createObject("back").addComponent<engine::SpriteRenderer>();
        back.sprite = engine::Sprite(red, "red", 20.0f);

        // Smoke off to the left.
        auto& smoke = engine.createObject("smoke");
        smoke.transform().setPosition({-5.0f, 0.0f});
        auto& ps = smoke.addComponent<engine::ParticleSystem>();
        ps.startColor = ps.endColor = Color::rgb(240, 240, 240, 255);
        ps.startSize = ps.endSize = 1.0f;
        ps.startSpeed = 0.0f;
        ps.gravity = {};
        ps.setEmissionRate(0.0f);

        // Canvas: a green box in the top-left corner and a label across the bottom.
        auto& canvas = engine.createObject("canvas");
        canvas.addComponent<engine::Canvas>();
        auto& box = engine.createObject("box", &canvas);
        auto& rt = box.addComponent<engine::RectTransform>();
        rt.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt.setPivot({0.0f, 1.0f});
        rt.setSizeDelta({200, 120});
        box.addComponent<engine::Image>().setColor(Color::rgb(0, 200, 0));
        auto& label = engine.createObject("label", &canvas);
        auto& lrt = label.addComponent<engine::RectTransform>();
        lrt.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        lrt.setPivot({0.5f, 0.0f});
        lrt.setSizeDelta({0, 160});
        auto& text = label.addComponent<engine::Text>();
        text.setText("MMMMMMMM");
        text.fontSize = 120;
        text.bold = true;
        engine.frame(1.0f / 60.0f);
        ps.emit(5);
    }
};

TEST_F(SmallScene, ScreenshotWithoutADisplayShowsWorldParticlesAndCanvas) {
    auto display = engine::Display::create({engine::DisplayOptions::Kind::None, 320, 180});
    ASSERT_EQ(display->kind(), engine::DisplayOptions::Kind::None);
    display->attach(engine);
    build();
    std::string error;
    const std::optional<std::string> png = display->screenshotPng(engine, error);
    ASSERT_TRUE(png) << error;

    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(s->w, 320);
    ASSERT_EQ(s->h, 180);
    // The canvas scale is 0.25 here: the 200x120 box covers 50x30 pixels at the top-left.
    EXPECT_TRUE(is(pixel(s, 10, 10), 0, 200, 0));
    EXPECT_TRUE(is(pixel(s, 60, 10), 20, 40, 200));
    // Red square: 40x40 pixels around (160, 90); the white one covers x 170..190.
    EXPECT_TRUE(is(pixel(s, 150, 90), 220, 30, 30));
    EXPECT_TRUE(is(pixel(s, 175, 90), 255, 255, 255));
    EXPECT_TRUE(is(pixel(s, 100, 40), 20, 40, 200));
    // Smoke puffs sit at x = 60 (world -5); the puff's centre is opaque, its rim fades to the sky.
    Rgba puff = pixel(s, 60, 90);
    EXPECT_GT(puff.r, 150);
    // The label: some bright letter pixels in the bottom band, none above it.
    int bright = 0;
    for (int y = 140; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) bright += pixel(s, x, y).r > 200 && pixel(s, x, y).b > 200;
    }
    EXPECT_GT(bright, 100);
    SDL_FreeSurface(s);
}

TEST_F(SmallScene, TextIsRenderedOnceUntilItChanges) {
    build();
    auto* text = engine.find("label")->getComponent<engine::Text>();
    const auto first = text->rendered(1.0f);
    ASSERT_NE(first, nullptr);
    text->setColor(Color::rgb(255, 0, 0));
    EXPECT_EQ(text->rendered(1.0f), first); // a colour change is a tint, not new pixels
    text->setText("MM\nMM");
    const auto second = text->rendered(1.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_GT(second->height(), first->height()); // two lines
    text->setText("");
    EXPECT_EQ(text->rendered(1.0f), nullptr);
}

/// Records what a graphic asks to draw.
struct RecordingPainter : engine::UiPainter {
    engine::PixelRect source{};
    Rect rect{};
    float pixelScale() const override { return 0.5f; }
    void fillRect(const Rect&, Color) override {}
    void drawTexture(const engine::Texture&, engine::PixelRect src, const Rect& r, Color) override {
        source = src;
        rect = r;
    }
};

TEST_F(SmallScene, AScaledLabelIsRenderedAtItsDrawnSize) {
    build();
    auto* text = engine.find("label")->getComponent<engine::Text>();
    text->setText("Go");
    RecordingPainter p;
    text->draw(p);
    const engine::PixelRect plain = p.source;
    text->transform().setLocalScale({2.0f, 2.0f});
    text->draw(p);
    EXPECT_NEAR(p.source.h, 2 * plain.h, 3); // twice the pixels, not a blurry stretch
    EXPECT_NEAR(p.rect.h, p.source.h / 0.5f, 0.01f);
}

} // namespace
