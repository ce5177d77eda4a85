/*
 * Renders labels to textures and checks the font size chosen, the number of rows and the pixels
 * themselves. Sizes are measured from the texture and the font's line height, since the row count
 * is not read from the label. Each test first asks for a font and is skipped when there is none.
 */
#include "UiFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TtfLibrary.hpp"

#include <cmath>

namespace {

using TextLines = uitest::UiFixture;

// A label breaks only between words, and one that cannot fit its rectangle at its size is drawn smaller
// rather than breaking a word or running out; one that fits keeps its size.
TEST_F(TextLines, ALabelBreaksOnlyBetweenWordsAndShrinksToFit) {
    if (!engine::Fonts::get(true, 40)) GTEST_SKIP() << "no fonts here";
    struct Case {
        const char* text;
        engine::Vec2 box;
        int fontSize;
        bool wrap;
        // Pixels per canvas unit: an 800-pixel-wide window over 1280 units gives 0.625.
        float pixelScale;
        int rows;
        bool shrinks;
    };
    // The same height text is tried both ways: on one row it must shrink to fit 120 units of
    // width, and wrapped onto two rows it must still shrink.
    const Case cases[] = {
        {"1234.56m above", {120.0f, 50.0f}, 40, false, 1.0f, 1, true},
        {"1234.56m above", {120.0f, 50.0f}, 40, true, 1.0f, 2, true},
        // A caption sized at the reference, drawn on an 800x600 window.
        {"FACEBOOK", {88.0f, 50.0f}, 14, true, 0.625f, 1, true},
        {"PLAY", {200.0f, 60.0f}, 30, true, 1.0f, 1, false},
        {"a paragraph that wraps onto a few rows of its tall box",
         {300.0f, 200.0f},
         20,
         true,
         1.0f,
         3,
         false},
    };
    for (const Case& c : cases) {
        engine::GameObject& o = box("label", {200.0f, 200.0f}, c.box);
        auto& text = o.addComponent<engine::Text>();
        text.fontSize = c.fontSize;
        text.bold = true;
        text.outline = 3.0f;
        text.wrap = c.wrap;
        text.setText(c.text);
        const auto& tex = text.rendered(c.pixelScale);
        ASSERT_TRUE(tex) << c.text;
        // The size in pixels before any shrinking, for example 14 * 0.625 = 8.75, rounded to 9.
        const int full = static_cast<int>(std::lround(static_cast<float>(c.fontSize) * c.pixelScale));
        const int size = text.fittedPixelSize();
        EXPECT_EQ(size < full, c.shrinks) << c.text << ": " << size << " px of " << full;
        // Shrinking may go down to half the full size, rounded down: 4 for a full size of 9.
        EXPECT_GE(size, full / 2) << c.text;
        // The outline shrinks along with the text, in whole pixels and never below 1. At scale 1,
        // a size of 30 out of 40 gives 3 * 30 / 40 = 2.
        const int outline = std::max(1, static_cast<int>(std::lround(3.0f * c.pixelScale)) * size / full);
        // Takes the outline off the top and bottom, then divides by the line height. Rounding
        // absorbs the difference between a row's drawn height and the line spacing.
        const int rows = static_cast<int>(
            std::lround(static_cast<float>(tex->height() - 2 * outline) /
                        static_cast<float>(engine::TtfLibrary::get()->fontLineSkip(engine::Fonts::get(true, size)))));
        EXPECT_EQ(rows, c.rows) << c.text << (c.wrap ? " wrapped" : " unwrapped");
        if (c.wrap) {
            // Allows for the outline on both sides and one pixel of rounding; a word wider than
            // the box would exceed this.
            EXPECT_LE(tex->width(), static_cast<int>(c.box.x * c.pixelScale) + 2 * outline + 1)
                << c.text << ": a word broke out of its row";
        }
        engine.destroy(o);
    }
}

TEST_F(TextLines, OutlinedAndPlainLabelsOfOneSizeDoNotLeakIntoEachOther) {
    if (!engine::Fonts::get(false, 30)) GTEST_SKIP() << "no fonts here";
    // The outline width is part of what identifies a font: a different width gives another font,
    // the same request gives the same one, and a negative width gives none.
    EXPECT_NE(engine::Fonts::get(false, 30, 2), engine::Fonts::get(false, 30)) << "a font per outline width";
    EXPECT_EQ(engine::Fonts::get(false, 30, 2), engine::Fonts::get(false, 30, 2));
    EXPECT_EQ(engine::Fonts::get(false, 30, -1), nullptr);

    auto& outlined = box("outlined", {200.0f, 200.0f}, {300.0f, 50.0f}).addComponent<engine::Text>();
    auto& plain = box("plain", {200.0f, 300.0f}, {300.0f, 50.0f}).addComponent<engine::Text>();
    for (engine::Text* t : {&outlined, &plain}) {
        t->fontSize = 30;
        t->setText("Wg 42");
    }
    outlined.outline = 2.0f;
    const auto first = outlined.rendered(1.0f);
    ASSERT_TRUE(first);
    const auto bare = plain.rendered(1.0f);
    ASSERT_TRUE(bare);
    // The outline adds its width on every side, and only to the outlined label, however they alternate.
    EXPECT_EQ(first->width(), bare->width() + 4);
    EXPECT_EQ(first->height(), bare->height() + 4);
    // Rendering another text in between makes the label go away from "Wg 42" and back, and the
    // result must match the first picture pixel for pixel.
    outlined.setText("Wg 43");
    outlined.rendered(1.0f);
    outlined.setText("Wg 42");
    const auto again = outlined.rendered(1.0f);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), first->pixels());
    // The plain label makes the same round trip after the outlined one has drawn, so an outline
    // left set on a shared font would show up in its pixels.
    plain.setText("Wg 43");
    plain.rendered(1.0f);
    plain.setText("Wg 42");
    EXPECT_EQ(plain.rendered(1.0f)->pixels(), bare->pixels());
}

} // namespace
