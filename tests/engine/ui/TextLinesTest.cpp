#include "UiFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Text.hpp"

namespace {

using TextLines = uitest::UiFixture;

TEST_F(TextLines, AnOutlinedLabelBreaksOnlyWhereItMayWrap) {
    if (!engine::Fonts::get(true, 40)) GTEST_SKIP() << "no fonts here";
    engine::GameObject& o = box("label", {200.0f, 200.0f}, {120.0f, 50.0f});
    auto& text = o.addComponent<engine::Text>();
    text.fontSize = 40;
    text.bold = true;
    text.outline = 3.0f;
    text.setText("1234.56m above");
    struct Case {
        bool wrap;
        bool oneRow;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        text.wrap = c.wrap;
        const auto& tex = text.rendered(1.0f);
        ASSERT_TRUE(tex);
        // One row of 40 px letters is well under 80 px tall, outline included.
        EXPECT_EQ(tex->height() < 80, c.oneRow) << "wrap " << c.wrap << ": " << tex->height() << " px";
        if (!c.wrap) {
            EXPECT_GT(tex->width(), 120) << "an unwrapped label runs past its rectangle";
        }
    }
}

TEST_F(TextLines, OutlinedAndPlainLabelsOfOneSizeDoNotLeakIntoEachOther) {
    if (!engine::Fonts::get(false, 30)) GTEST_SKIP() << "no fonts here";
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
    outlined.setText("Wg 43");
    outlined.rendered(1.0f);
    outlined.setText("Wg 42");
    const auto again = outlined.rendered(1.0f);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), first->pixels());
    plain.setText("Wg 43");
    plain.rendered(1.0f);
    plain.setText("Wg 42");
    EXPECT_EQ(plain.rendered(1.0f)->pixels(), bare->pixels());
}

} // namespace
