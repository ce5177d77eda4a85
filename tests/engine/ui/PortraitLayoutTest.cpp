#include "engine/ui/PortraitLayout.hpp"

#include "UiFixture.hpp"

namespace {

struct PortraitLayoutTest : uitest::UiFixture {
    ~PortraitLayoutTest() override { engine::Screen::setSize(1280, 720); }
};

// Turning the window upright moves, re-anchors, resizes and grows the object; turning it back restores what
// it had, and a width fit grows a panel no further than the cap nor below its own scale.
TEST_F(PortraitLayoutTest, AppliesUprightAndRestoresLandscapeWhenTheWindowTurns) {
    struct Case {
        const char* name;
        float width;
        float landscapeScale;
        float fitWidth;
        float expectedUpright; // scale once upright on a 720x1280 window (a 1280-unit-wide canvas)
    };
    const Case cases[] = {
        {"fixed", 400.0f, 1.0f, 0.0f, 1.5f},
        {"fit below the cap", 1000.0f, 1.0f, 0.9f, 0.9f * 1280.0f / 1000.0f},
        {"fit capped", 400.0f, 1.0f, 0.9f, 1.5f},
        {"never smaller", 1200.0f, 1.2f, 0.9f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::setSize(1280, 720);
        engine::GameObject& o = box("panel", {640.0f, 360.0f}, {c.width, 200.0f});
        auto* rt = o.getComponent<engine::RectTransform>();
        rt->setScale({c.landscapeScale, c.landscapeScale});
        auto& layout = o.addComponent<engine::PortraitLayout>();
        layout.scale = 1.5f;
        layout.fitWidth = c.fitWidth;
        layout.position = engine::Vec2{10.0f, 20.0f};
        layout.size = engine::Vec2{c.width, 600.0f};
        layout.anchor = engine::Vec2{0.5f, 0.0f};
        engine.frame(1.0f / 60.0f);
        EXPECT_EQ(rt->anchoredPosition().x, 640.0f);
        const engine::Vec2 landscapeAnchor = rt->anchorMin();
        const engine::Vec2 landscapePivot = rt->pivot();
        EXPECT_FLOAT_EQ(rt->scale().x, c.landscapeScale);

        engine::Screen::setSize(720, 1280);
        engine.frame(1.0f / 60.0f);
        EXPECT_EQ(rt->anchoredPosition().x, 10.0f);
        EXPECT_EQ(rt->sizeDelta().y, 600.0f);
        EXPECT_FLOAT_EQ(rt->scale().x, c.expectedUpright);
        EXPECT_EQ(rt->anchorMin().x, 0.5f);
        EXPECT_EQ(rt->pivot().x, 0.5f);

        engine::Screen::setSize(1920, 1080);
        engine.frame(1.0f / 60.0f);
        EXPECT_EQ(rt->anchoredPosition().x, 640.0f);
        EXPECT_EQ(rt->sizeDelta().y, 200.0f);
        EXPECT_FLOAT_EQ(rt->scale().x, c.landscapeScale);
        EXPECT_EQ(rt->anchorMin().x, landscapeAnchor.x);
        EXPECT_EQ(rt->pivot().x, landscapePivot.x);
        engine.destroy(o);
        engine.frame(1.0f / 60.0f);
    }
}

} // namespace
