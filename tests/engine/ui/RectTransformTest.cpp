/*
 * Checks where nested UI rectangles land on the canvas, and how points convert between screen
 * pixels, canvas units and world units. The tests work on a 1280x720 screen set by the fixture, or
 * set their own size first, and compare the results with numbers worked out by hand. Parents are
 * laid out before their children, because a child's rectangle is derived from its parent's.
 */
#include "UiFixture.hpp"
#include "engine/render/Camera.hpp"

namespace {

using engine::RectTransform;
using engine::Vec2;

struct Layout : uitest::UiFixture {};

TEST_F(Layout, AnchorsPivotsStretchAndScaleNestInCanvasUnits) {
    // A 400x200 panel whose top-right corner sits 20 units in from the canvas's top-right corner.
    engine::GameObject& panel = engine.createObject("panel", canvas);
    auto& p = panel.addComponent<RectTransform>();
    p.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    p.setPivot({1.0f, 1.0f});
    p.setAnchoredPosition({-20, -20});
    p.setSizeDelta({400, 200});
    engine::GameObject& inner = engine.createObject("inner", &panel);
    auto& in = inner.addComponent<RectTransform>();
    in.setStretched({10, 20}, {30, 40});
    engine::GameObject& dot = engine.createObject("dot", &inner);
    auto& d = dot.addComponent<RectTransform>();
    d.setAnchored({0.5f, 0.5f}, {0, 0}, {10, 10});

    struct Case {
        RectTransform* rt;
        RectTransform::Rect expected;
    };
    // The panel's top-right corner is at (1280 - 20, 720 - 20) = (1260, 700), so its origin is
    // (860, 500). The inner insets are left and bottom, then right and top: 860 + 10, 500 + 20,
    // 400 - 40 and 200 - 60. The dot is centred on the inner box at (1050, 590), so it starts 5
    // units before that on each axis.
    const Case unscaled[] = {
        {&p, {860, 500, 400, 200}}, {&in, {870, 520, 360, 140}}, {&d, {1045, 585, 10, 10}}};
    for (const Case& c : unscaled) {
        RectTransform::Rect r = c.rt->canvasRect();
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.rt->gameObject().name();
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.rt->gameObject().name();
        EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.rt->gameObject().name();
        EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.rt->gameObject().name();
    }
    EXPECT_EQ(in.size(), (Vec2{360, 140}));

    // Halving the panel shrinks it towards its pivot and carries its children along.
    p.setScale({0.5f, 0.5f});
    // The pivot corner (1260, 700) stays put, so the origin becomes 1260 - 200 = 1060 and 700 -
    // 100 = 600.
    RectTransform::Rect pr = p.canvasRect();
    EXPECT_FLOAT_EQ(pr.x, 1060.0f);
    EXPECT_FLOAT_EQ(pr.y, 600.0f);
    EXPECT_FLOAT_EQ(pr.w, 200.0f);
    RectTransform::Rect dr = d.canvasRect();
    EXPECT_FLOAT_EQ(dr.w, 5.0f);
    // The inner inset of 10 and half width of 180 are both halved by the panel's scale: 1060 + 95
    // = 1155.
    EXPECT_FLOAT_EQ(dr.center().x, pr.x + (10 + 180) * 0.5f);
    EXPECT_EQ(in.size(), (Vec2{360, 140})); // its own size is unscaled
}

TEST_F(Layout, TheCanvasKeepsTheReferenceAreaVisibleOnAnyScreen) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    };
    // The expected scale is the smaller of width / 1280 and height / 720, and the size is the
    // screen divided by it. At 1280x1024 the ratios are 1 and about 1.42, so the scale stays 1 and
    // the spare height becomes extra canvas.
    const Case cases[] = {{1280, 720, 1.0f, {1280, 720}},
                          {640, 360, 0.5f, {1280, 720}},
                          {1280, 1024, 1.0f, {1280, 1024}},
                          {2560, 720, 1.0f, {2560, 720}}};
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        EXPECT_FLOAT_EQ(engine::Canvas::scaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(engine::Canvas::size(), c.size) << c.w << "x" << c.h;
        Vec2 corner = engine::Canvas::screenToCanvas({0.0f, static_cast<float>(c.h)});
        EXPECT_EQ(corner, (Vec2{0, 0})); // the screen's bottom-left is the canvas origin
    }
}

TEST_F(Layout, CameraMapsWorldAndScreenBothWays) {
    engine::Screen::setSize(800, 400);
    engine::GameObject& o = engine.createObject("cam");
    auto& cam = o.addComponent<engine::Camera>();
    cam.orthographicSize = 5.0f; // 10 units tall: 40 pixels per unit
    o.transform().setPosition({100.0f, -3.0f});
    EXPECT_EQ(cam.worldToScreen({100.0f, -3.0f}), (Vec2{400, 200}));
    // Ten units right and five up from the camera is 400 + 400 and 200 - 200: world y points up
    // while screen y points down.
    EXPECT_EQ(cam.worldToScreen({110.0f, 2.0f}), (Vec2{800, 0}));
    EXPECT_FLOAT_EQ(cam.halfWidth(), 10.0f);
    for (Vec2 s : {Vec2{0, 0}, Vec2{123, 321}, Vec2{800, 400}}) {
        Vec2 back = cam.worldToScreen(cam.screenToWorld(s));
        EXPECT_NEAR(back.x, s.x, 1e-3f);
        EXPECT_NEAR(back.y, s.y, 1e-3f);
    }
    EXPECT_EQ(engine::Camera::main(), &cam); // the only camera, though not tagged
}

} // namespace
