/*
 * Paints shapes, strokes and gradients into small canvases in memory and checks the resulting
 * pixels, with no renderer involved. Shapes are judged by their summed alpha, which should equal
 * their geometric area, and finer rules by single pixels. The last test repeats the painting on a
 * texture without pixels, where it must have no effect.
 */
#include "engine/render/Painter.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

// With opaque paint on an empty canvas the sum is the painted area in pixels, since a half-covered
// pixel adds 0.5.
float alphaSum(const engine::Texture& t) {
    float sum = 0.0f;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) sum += t.pixel(x, y).a;
    }
    return sum;
}

TEST(Painter, ShapesCoverTheirAreaWithSoftEdges) {
    struct Case {
        const char* name;
        void (*paint)(Painter&);
        float area;
    };
    // The areas come from geometry. The triangle is half the cross product of two sides, 0.5 *
    // (2250 - 105) = 1072.5; the L is a 40x10 bar plus a 10x30 one, 700. The rounded box loses (4
    // - pi) * 10 * 10, about 86, at its four corners together.
    const Case cases[] = {
        {"square",
         [](Painter& p) {
             p.fillPolygon({{10.5f, 10.5f}, {30.5f, 10.5f}, {30.5f, 30.5f}, {10.5f, 30.5f}}, Color::white());
         },
         400.0f},
        {"triangle",
         [](Painter& p) {
             p.fillPolygon({{5, 5}, {55, 12}, {20, 50}}, Color::white());
         },
         0.5f * std::fabs(50.0f * 45.0f - 7.0f * 15.0f)},
        // An L shape: concave, drawn the other way round.
        {"L",
         [](Painter& p) {
             p.fillPolygon({{10, 10}, {10, 50}, {50, 50}, {50, 40}, {20, 40}, {20, 10}}, Color::white());
         },
         40.0f * 10.0f + 10.0f * 30.0f},
        {"circle",
         [](Painter& p) {
             p.fillCircle({32, 32}, 20, Color::white());
         },
         3.14159265f * 400.0f},
        {"rounded", [](Painter& p) { p.fillRoundedRect(8, 8, 40, 30, 10, Color::white()); },
         40.0f * 30.0f - (4.0f - 3.14159265f) * 100.0f},
    };
    for (const Case& c : cases) {
        auto t = Painter::canvas(64, 64);
        Painter p(*t);
        c.paint(p);
        // The tolerance is 1% of the area, about 12.6 pixels for the circle.
        EXPECT_NEAR(alphaSum(*t), c.area, c.area * 0.01f) << c.name;
    }
    // The square's edges fall mid-pixel: half covered there, full inside, nothing outside.
    auto t = Painter::canvas(64, 64);
    Painter p(*t);
    p.fillPolygon({{10.5f, 10.5f}, {30.5f, 10.5f}, {30.5f, 30.5f}, {10.5f, 30.5f}}, Color::white());
    // Pixel 10 spans 10 to 11 and the edge runs at 10.5, so half of it is covered.
    EXPECT_NEAR(t->pixel(10, 20).a, 0.5f, 0.01f);
    EXPECT_NEAR(t->pixel(20, 20).a, 1.0f, 0.01f);
    EXPECT_NEAR(t->pixel(9, 20).a, 0.0f, 0.01f);
}

TEST(Painter, TranslucentStrokesDoNotDarkenAtJointsAndBlendingKeepsColour) {
    auto t = Painter::canvas(64, 64);
    Painter p(*t);
    // The two segments overlap at (32, 32). Blending them one after the other would give an alpha
    // near 0.75 there instead of 0.5, so the stroke has to be covered as one shape.
    p.strokePolygon({{5, 32}, {32, 32}, {60, 10}}, 6.0f, Color::rgb(255, 0, 0, 128), false);
    EXPECT_NEAR(t->pixel(32, 32).a, 128.0f / 255.0f, 0.01f); // the joint
    EXPECT_NEAR(t->pixel(18, 32).a, 128.0f / 255.0f, 0.01f);
    // Over a transparent pixel the colour stays pure; only the alpha is partial.
    Color c = t->pixel(18, 32);
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.g, 0.0f, 0.01f);
}

TEST(Painter, GradientsRunTopToBottomAndBleedingColoursOnlyTransparentPixels) {
    auto t = Painter::canvas(4, 100);
    Painter p(*t);
    p.verticalGradient(Color::rgb(0, 0, 0), Color::rgb(255, 255, 255));
    EXPECT_LT(t->pixel(0, 0).r, 0.01f);
    EXPECT_GT(t->pixel(0, 99).r, 0.99f);
    EXPECT_NEAR(t->pixel(2, 50).r, 0.5f, 0.02f);

    auto dot = Painter::canvas(8, 8);
    Painter d(*dot);
    // Fills columns and rows 3 and 4, so (2, 3) touches the paint and (0, 0) does not. The
    // neighbour takes the green but stays transparent, which keeps filtered edges from mixing in
    // black.
    d.fillRect(3, 3, 2, 2, Color::rgb(0, 200, 0));
    d.bleedEdges();
    EXPECT_NEAR(dot->pixel(2, 3).g, 200.0f / 255.0f, 0.01f);
    EXPECT_EQ(dot->pixel(2, 3).a, 0.0f);
    EXPECT_EQ(dot->pixel(0, 0), Color::clear()); // far from any paint
}

} // namespace

namespace {

TEST(Painter, BlankTexturesKeepTheirSizeAndIgnorePainting) {
    // The switch is static and affects textures made later, so it is turned back on right after
    // this one canvas, before an assertion could leave the test early.
    engine::Texture::setPixelsWanted(false);
    auto blank = Painter::canvas(40, 30);
    engine::Texture::setPixelsWanted(true);
    ASSERT_TRUE(blank->blank());
    EXPECT_EQ(blank->width(), 40);
    EXPECT_EQ(blank->height(), 30);
    Painter p(*blank);
    p.clear(Color::rgb(10, 20, 30));
    p.verticalGradient(Color::rgb(255, 0, 0), Color::rgb(0, 0, 255));
    p.fillRoundedRect(2, 2, 30, 20, 4, Color::rgb(255, 255, 255));
    p.fillPolygon({{0, 0}, {40, 0}, {20, 30}}, Color::rgb(0, 255, 0));
    p.strokePolygon({{0, 0}, {40, 30}}, 3, Color::rgb(0, 0, 0), false);
    p.bleedEdges();
    blank->setPixel(5, 5, Color::rgb(255, 255, 255));
    EXPECT_TRUE(blank->pixels().empty());
    // Reading a pixel of a blank texture gives a transparent colour even though there is no
    // storage behind it.
    EXPECT_EQ(blank->pixel(5, 5).a, 0.0f);
    // Textures made afterwards have their pixels again.
    EXPECT_FALSE(Painter::canvas(4, 4)->blank());
}

} // namespace
