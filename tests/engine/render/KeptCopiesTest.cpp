
#include "engine/render/KeptCopies.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GpuTextures.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldDrawer.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Color;

constexpr int kW = 160;
constexpr int kH = 120;

/// One software renderer on a surface of its own, drawing the world with or without kept copies.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::GpuTextures> textures;
    std::unique_ptr<engine::KeptCopies> kept;

    Canvas(Uint32 format, bool keepCopies) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        renderer = SDL_CreateSoftwareRenderer(surface);
        textures = std::make_unique<engine::GpuTextures>(renderer);
        if (keepCopies) kept = std::make_unique<engine::KeptCopies>(renderer);
    }
    ~Canvas() {
        kept.reset();
        textures.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void draw(engine::Engine& engine) {
        engine::WorldDrawer(renderer, *textures, nullptr, kept.get()).draw(engine);
        SDL_RenderPresent(renderer);
        textures->endFrame();
        if (kept) kept->endFrame();
    }
};

/// The first differing pixel of two same-sized surfaces, or "" when every byte matches.
std::string firstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            if (std::memcmp(pa + x * 4, pb + x * 4, 4) != 0)
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

/// A shape with soft edges and see-through parts over a sky gradient, so every blend shows.
std::shared_ptr<engine::Texture> shapeTexture(Color body) {
    auto texture = engine::Painter::canvas(40, 24);
    engine::Painter p(*texture);
    p.fillRoundedRect(2.5f, 3.0f, 30.0f, 17.5f, 6.0f, body);
    p.fillCircle({31.0f, 9.0f}, 6.3f, Color::rgb(240, 80, 40));
    p.fillRect(6.0f, 8.0f, 10.0f, 4.0f, Color{1.0f, 1.0f, 1.0f, 0.4f});
    return texture;
}

/// Both canvases over the same world, 10 pixels a unit, shot frame after frame.
struct KeptCopiesDrawing : ::testing::TestWithParam<Uint32> {
    const int screenW = engine::Screen::width();
    const int screenH = engine::Screen::height();
    engine::Engine engine;
    Canvas plain{GetParam(), false};
    Canvas kept{GetParam(), true};

    KeptCopiesDrawing() {
        engine::Screen::setSize(kW, kH);
        auto& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        auto& view = cam.addComponent<engine::Camera>();
        view.orthographicSize = kH / 20.0f;
        view.backgroundColor = Color::rgb(30, 40, 50);
        auto& sky = engine.createObject("sky").addComponent<engine::GradientRenderer>();
        sky.size = {40.0f, 40.0f};
        sky.stops = {{0.0f, Color::rgb(200, 120, 60)}, {1.0f, Color::rgb(40, 90, 220)}};
        sky.sortingOrder = -10;
    }
    ~KeptCopiesDrawing() override { engine::Screen::setSize(screenW, screenH); }

    engine::SpriteRenderer& addSprite(const std::shared_ptr<engine::Texture>& texture, engine::Vec2 at,
                                      float degrees, engine::Vec2 scale, bool flipX, Color tint) {
        auto& o = engine.createObject("sprite");
        o.transform().setLocalPosition({at, 0.0f});
        o.transform().setLocalRotation(degrees);
        o.transform().setLocalScale(scale);
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = engine::Sprite(texture, "shape", 16.0f);
        r.flipX = flipX;
        r.color = tint;
        return r;
    }

    /// Draws a frame on both and expects the same bytes.
    void expectSameFrame(const char* when) {
        plain.draw(engine);
        kept.draw(engine);
        EXPECT_EQ(firstDifference(plain.surface, kept.surface), "") << when;
    }
};

TEST_P(KeptCopiesDrawing, KeptCopiesDrawTheSameBytesAsScalingAndTurningEveryFrame) {
    ASSERT_TRUE(plain.renderer && kept.renderer);
    auto texture = shapeTexture(Color::rgb(90, 200, 120));
    // Turns, scales, mirrorings, tints and corners cut to fractions of pixels, some across the view's
    // edges (left and top edges at negative coordinates, which SDL cuts to whole pixels towards zero).
    struct Case {
        engine::Vec2 at;
        float degrees;
        engine::Vec2 scale;
        bool flipX;
        Color tint;
    };
    const Case cases[] = {
        {{-5.0f, 3.0f}, 7.5f, {1.0f, 1.0f}, false, Color::white()},
        {{0.37f, 2.21f}, -33.0f, {1.37f, 0.83f}, false, Color{1.0f, 0.8f, 0.6f, 1.0f}},
        {{4.4f, -2.6f}, 90.0f, {0.9f, 0.9f}, false, Color::white()},
        {{-3.2f, -3.7f}, 181.7f, {1.2f, 1.6f}, true, Color{1.0f, 1.0f, 1.0f, 0.55f}},
        {{7.7f, 0.5f}, 0.0f, {1.1f, 1.1f}, true, Color::white()},
        {{-7.9f, -5.4f}, 271.3f, {2.1f, 1.3f}, false, Color::white()},
        {{6.8f, 5.9f}, 45.0f, {1.0f, 1.0f}, true, Color{0.5f, 0.9f, 1.0f, 0.8f}},
        // Upright and scaled: inside the view, and across its left and bottom edges.
        {{-1.3f, 0.4f}, 0.0f, {1.43f, 0.77f}, false, Color::white()},
        {{2.6f, -1.9f}, 0.0f, {0.6f, 0.6f}, false, Color{0.9f, 0.6f, 1.0f, 0.7f}},
        {{-8.3f, -6.1f}, 0.0f, {1.9f, 1.2f}, false, Color::white()},
    };
    for (const Case& c : cases) addSprite(texture, c.at, c.degrees, c.scale, c.flipX, c.tint);
    // A repeating texture's pieces are cut by a clip, which SDL applies while it scales: never kept.
    engine::Material& tiles =
        addSprite(texture, {3.1f, -4.2f}, 0.0f, {2.2f, 1.1f}, false, Color::white()).ensureMaterial();
    tiles.textureScale = {2.35f, 1.0f};
    tiles.textureOffset = {0.3f, 0.0f};

    expectSameFrame("first frame: every copy drawn straight");
    expectSameFrame("second frame: the copies are kept");
    EXPECT_EQ(kept.kept->kept(), std::size(cases));
    expectSameFrame("third frame: from the kept copies");

    // Moving by whole and by fractions of pixels reuses the kept turns; new pixels in the texture do not.
    for (const auto& o : engine.objects()) {
        if (o->name() != "sprite") continue;
        const engine::Vec3 p = o->transform().position();
        o->transform().setPosition({p.x + 0.83f, p.y - 1.27f, 0.0f});
    }
    expectSameFrame("moved");
    engine::Painter(*texture).fillCircle({12.0f, 12.0f}, 5.0f, Color::rgb(20, 20, 240));
    texture->touch();
    expectSameFrame("repainted texture");
    expectSameFrame("repainted texture, kept again");
}

TEST_P(KeptCopiesDrawing, ASpriteTurningEveryFrameIsNeverKeptAndLeftCopiesAreDropped) {
    ASSERT_TRUE(plain.renderer && kept.renderer);
    auto& spinner = addSprite(shapeTexture(Color::rgb(200, 60, 160)), {1.0f, 1.0f}, 10.0f, {1.0f, 1.0f},
                              false, Color::white());
    for (int frame = 0; frame < 4; ++frame) {
        spinner.transform().setLocalRotation(10.0f + 13.0f * static_cast<float>(frame));
        expectSameFrame("spinning");
        EXPECT_EQ(kept.kept->kept(), 0u) << "frame " << frame;
    }
    expectSameFrame("holding still");
    EXPECT_EQ(kept.kept->kept(), 1u);
    spinner.gameObject().setActive(false);
    expectSameFrame("gone");
    EXPECT_EQ(kept.kept->kept(), 0u) << "a copy not drawn for a frame is dropped";
}

// The offscreen surface of headless screenshots, and the formats of a window's framebuffer.
INSTANTIATE_TEST_SUITE_P(Formats, KeptCopiesDrawing,
                         ::testing::Values(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_PIXELFORMAT_RGB888));

} // namespace
