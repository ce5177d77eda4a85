/*
 * Renders one bold, outlined label with wrapping off and then on, and tells a single row from
 * several by the height of the returned texture.
 */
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
    // Both cases use the same component, so the second one also needs a change of `wrap` alone to
    // reach the rendered texture.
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

} // namespace
