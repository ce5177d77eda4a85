#include "engine/core/Engine.hpp"
#include "engine/display/SdlDisplay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tiling.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Color;

// Eight texel columns, each its own colour, so a pixel tells which column was sampled.
Color columnColor(int i) {
    return Color::rgb(30 * i, 255 - 30 * i, (i % 2) * 200);
}

struct Pixel {
    int r, g, b;
};

Pixel at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

bool near(Pixel p, Color c) {
    auto close = [](int v, float f) { return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)) <= 2; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

/// A 160x80 offscreen view with 10 pixels per world unit; an 8x1 texture drawn over 8x1 units, so each texel
/// is a 10-pixel block of the middle row.
struct OffsetDrawing : ::testing::Test {
    engine::Engine engine;
    std::unique_ptr<engine::SdlDisplay> display;
    engine::SpriteRenderer* layer = nullptr;

    OffsetDrawing() {
        std::string error;
        display = engine::SdlDisplay::openOffscreen(160, 80, error);
        auto& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.addComponent<engine::Camera>().orthographicSize = 4.0f;
        auto tex = engine::Texture::create(8, 1);
        tex->smooth = false;
        for (int i = 0; i < 8; ++i) tex->setPixel(i, 0, columnColor(i));
        layer = &engine.createObject("layer").addComponent<engine::SpriteRenderer>();
        layer->sprite = engine::Sprite(tex, "stripes", 1.0f);
        layer->ensureMaterial();
    }
};

TEST_F(OffsetDrawing, EveryOffsetShowsTheColumnsShiftedWithATrueModulo) {
    ASSERT_TRUE(display) << "offscreen surface";
    const float offsets[] = {0.0f,   0.25f,   0.5f,    0.875f, 1.0f, 3.125f,
                             -0.25f, -0.125f, -1.375f, -7.5f,  0.3f, -0.3f};
    for (float offset : offsets) {
        layer->material->textureOffset = {offset, 0.0f};
        display->draw(engine);
        SDL_Surface* shot = display->readPixels();
        ASSERT_NE(shot, nullptr);
        for (int block = 0; block < 8; ++block) {
            // Texel sampled at the block's centre: block + 0.5 + offset * 8, wrapped into 0..7.
            double u = block + 0.5 + static_cast<double>(offset) * 8.0;
            int column = static_cast<int>(std::floor(u - 8.0 * std::floor(u / 8.0)));
            int x = 40 + block * 10 + 5;
            EXPECT_TRUE(near(at(shot, x, 40), columnColor(column)))
                << "offset " << offset << " block " << block << " expected column " << column;
        }
        // Outside the quad is the camera's background.
        EXPECT_TRUE(near(at(shot, 20, 40), engine::Camera::main()->backgroundColor)) << offset;
        SDL_FreeSurface(shot);
    }
}

TEST_F(OffsetDrawing, VerticalOffsetsAndRepeatsTileWithoutGaps) {
    ASSERT_TRUE(display);
    // Two copies across the quad: blocks 0..3 show columns 0,2,4,6 then again.
    layer->material->textureScale = {2.0f, 1.0f};
    layer->material->textureOffset = {0.0f, -2.75f};
    display->draw(engine);
    SDL_Surface* shot = display->readPixels();
    ASSERT_NE(shot, nullptr);
    for (int block = 0; block < 8; ++block) {
        EXPECT_TRUE(near(at(shot, 40 + block * 10 + 5, 40), columnColor((block * 2 + 1) % 8))) << block;
    }
    SDL_FreeSurface(shot);
}

TEST(Tiling, SpansCoverTheQuadOnceForAnyOffset) {
    for (float offset : {0.0f, 0.37f, -0.37f, -12.5f, 1e5f + 0.25f}) {
        for (float repeats : {1.0f, 2.5f}) {
            auto spans = engine::tileSpans(offset, repeats, 64);
            ASSERT_FALSE(spans.empty());
            // Whole texels: the ends may reach past the quad, by less than one texel.
            float texel = 1.0f / (64.0f * repeats);
            EXPECT_LE(spans.front().from, 1e-6f);
            EXPECT_GT(spans.front().from, -texel);
            EXPECT_GE(spans.back().to, 1.0f - 1e-6f);
            EXPECT_LT(spans.back().to, 1.0f + texel);
            for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_FLOAT_EQ(spans[i].from, spans[i - 1].to);
            for (const auto& s : spans) {
                EXPECT_GE(s.texelFrom, 0);
                EXPECT_LE(s.texelTo, 64);
                EXPECT_LT(s.texelFrom, s.texelTo);
            }
        }
    }
    EXPECT_TRUE(engine::tileSpans(NAN, 1.0f, 64).empty());
    EXPECT_TRUE(engine::tileSpans(0.0f, 0.0f, 64).empty());
}

} // namespace
