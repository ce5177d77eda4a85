/*
 * Builds widgets through the ui helpers on the fixture's canvas, then checks their rectangles,
 * wheel handling, captions and stacking. Rectangles are compared in canvas units on a 1280 by 720
 * canvas where y grows upwards, so later rows have smaller y. Scrolling depends on frames: the
 * test sets the scripted pointer and wheel, runs a frame, and only then reads the list.
 */
#include "engine/ui/UiKit.hpp"

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace ui = engine::ui;

using Kit = uitest::UiFixture;

RectTransform::Rect rectOf(const GameObject& o) {
    return o.getComponent<RectTransform>()->canvasRect();
}

TEST_F(Kit, AScrollListStacksItsRowsAndTheWheelOverItScrollsThemNotGameplay) {
    // A 400x300 list centred on the canvas: rows 50 tall, 10 apart.
    engine::ScrollRect& list = ui::scrollList(ui::node(*canvas, "list", {0.5f, 0.5f}, {}, {400, 300}));
    std::vector<GameObject*> rows;
    for (int i = 0; i < 8; ++i) rows.push_back(&ui::listRow(list, "row" + std::to_string(i), 50, 10));
    // Gaps lie only between rows: 8 * 50 + 7 * 10 = 470, which is 170 more than the list shows.
    EXPECT_FLOAT_EQ(list.content->size().y, 8 * 50 + 7 * 10);
    for (int i = 0; i < 8; ++i) {
        RectTransform::Rect r = rectOf(*rows[static_cast<std::size_t>(i)]);
        // The list's top edge is 360 + 150 = 510 and each row starts 60 lower, so row 2 has its
        // top at 390.
        EXPECT_FLOAT_EQ(r.y + r.h, 510.0f - static_cast<float>(i) * 60.0f) << i;
        EXPECT_FLOAT_EQ(r.w, 400.0f) << i;
        EXPECT_FLOAT_EQ(r.h, 50.0f) << i;
    }
    frame();

    struct Case {
        Vec2 at;
        bool overList;
    };
    for (const Case& c : {Case{{640, 360}, true}, Case{{100, 100}, false}}) {
        // Back to the top for each case, so a position below 1 can only come from this frame's
        // wheel.
        list.setVerticalNormalizedPosition(1.0f);
        pointerAt(c.at);
        input->state().wheel = -2.0f; // towards the user: further down the list
        frame();
        EXPECT_EQ(list.verticalNormalizedPosition() < 1.0f, c.overList) << c.at.x;
        // A list that scrolls uses the wheel up, so gameplay reads zero; away from the list the
        // value is left for gameplay.
        EXPECT_EQ(engine::Input::mouseWheel() == 0.0f, c.overList) << c.at.x;
    }
}

TEST_F(Kit, AButtonCarriesItsCaptionAndAModalStartsClosedWithItsPanelCentred) {
    engine::Button& b = ui::button(ui::node(*canvas, "b", {0, 0}, {10, 10}, {100, 40}), {}, "GO", 24);
    ASSERT_NE(ui::buttonLabel(b), nullptr);
    EXPECT_EQ(ui::buttonLabel(b)->text(), "GO");
    EXPECT_EQ(ui::buttonLabel(ui::button(ui::node(*canvas, "icon", {0, 0}, {}, {40, 40}), {})), nullptr);

    engine::Modal& m = ui::modal(*canvas, "m", {500, 300}, {});
    EXPECT_FALSE(m.isOpen());
    EXPECT_FALSE(m.gameObject().activeSelf());
    m.open();
    EXPECT_TRUE(m.isTop());
    RectTransform::Rect backdrop = rectOf(m.gameObject());
    RectTransform::Rect panel = rectOf(*m.panel);
    EXPECT_FLOAT_EQ(backdrop.w, 1280.0f);
    EXPECT_FLOAT_EQ(backdrop.h, 720.0f);
    EXPECT_FLOAT_EQ(panel.center().x, 640.0f);
    EXPECT_FLOAT_EQ(panel.center().y, 360.0f);
    EXPECT_FLOAT_EQ(panel.w, 500.0f);
    // The later modal is on top until it closes.
    engine::Modal& second = ui::modal(*canvas, "second", {200, 100}, {});
    second.open();
    EXPECT_TRUE(second.isTop());
    second.close();
    EXPECT_TRUE(m.isTop());
}

} // namespace
