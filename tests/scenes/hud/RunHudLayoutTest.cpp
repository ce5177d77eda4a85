// Where the in-run readouts land at every screen size, measured with the real font and the longest texts a
// jump produces.
#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/hud/RunHud.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Rect = engine::RectTransform::Rect;

Rect rectOf(const GameObject& o) {
    return o.getComponent<engine::RectTransform>()->canvasRect();
}

/// Where a label's letters are drawn, in canvas units, as `Text::draw` places them.
Rect inkOf(engine::Text& text) {
    // The rendered texture is measured in screen pixels, so dividing by the scale gives canvas
    // units: 300 pixels at scale 1.5 are 200 units. In a box at x = 100 that is 260 wide, such a
    // label starts at 100 when left-aligned, 160 when right-aligned and 130 otherwise. Vertically
    // it is centred in each case.
    const Rect r = rectOf(text.gameObject());
    const float scale = engine::Canvas::scaleFactor();
    const auto& tex = text.rendered(scale);
    const float w = float(tex->width()) / scale;
    const float h = float(tex->height()) / scale;
    const float x = text.alignment == engine::TextAnchor::MiddleLeft    ? r.x
                    : text.alignment == engine::TextAnchor::MiddleRight ? r.x + r.w - w
                                                                        : r.x + (r.w - w) * 0.5f;
    return {x, r.y + (r.h - h) * 0.5f, w, h};
}

// Strict comparisons: boxes that merely share an edge do not overlap, such as one ending at x = 10
// and one starting there.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges count as inside, so a label that exactly fills its backing passes.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

struct Size {
    int w, h;
};

class RunHudLayout : public testing::TestWithParam<Size> {};

// Lays the HUD out at one screen size, puts the longest texts in and measures letters and boxes.
// The screen size is set before the HUD is built, and the texts before anything is measured, as
// the ink depends on both. Without a font there is nothing to measure, so the test is skipped.
TEST_P(RunHudLayout, TopReadoutsKeepApartOnOneLineWithTheArrowBesideTheHeight) {
    if (!engine::Fonts::get(true, 40)) GTEST_SKIP() << "no fonts here";
    engine::Screen::setSize(GetParam().w, GetParam().h);
    engine::Engine engine;
    scenes::RunHud hud;
    engine.batch([&] { hud = scenes::buildRunHud(engine.createObject("run")); });
    hud.root->setActive(true);
    hud.altitudeMeter->setActive(true);
    GameObject& single = *hud.single;
    engine::Text& height = *hud.altitudeMeter->findChild("reading")->getComponent<engine::Text>();
    // The longest each one gets in a jump: a five-digit distance, four-digit coins, a height over a
    // kilometre.
    hud.distanceT->setText("12345m");
    hud.coinsT->setText("9999");
    height.setText("1234.56m");

    // Pairs a label with the backing it must stay within. The height's backing is the altitude
    // meter itself, the other two are children of the single-player group.
    struct Readout {
        const char* name;
        engine::Text* text;
        const GameObject* box;
    };
    const std::vector<Readout> readouts = {
        {"distance", hud.distanceT.get(), single.findChild("distance")},
        {"coins", hud.coinsT.get(), single.findChild("coins")},
        {"height", &height, hud.altitudeMeter.get()},
    };
    const engine::Vec2 canvas = engine::Canvas::size();
    for (const Readout& r : readouts) {
        ASSERT_NE(r.box, nullptr) << r.name;
        const Rect ink = inkOf(*r.text);
        // One line is a little taller than its font size and two lines need about twice that, so
        // 1.6 lies between: at size 40 the limit is 64.
        EXPECT_LT(ink.h, 1.6f * float(r.text->fontSize)) << r.name << " wrapped onto a second line";
        EXPECT_TRUE(inside(ink, rectOf(*r.box))) << r.name << " runs out of its backing";
        EXPECT_TRUE(inside(rectOf(*r.box), {0.0f, 0.0f, canvas.x, canvas.y})) << r.name << " off screen";
        for (const Readout& other : readouts) {
            // Compared by address, so a readout skips only itself. Three readouts give six checks,
            // each pair from both sides.
            if (&other == &r) continue;
            EXPECT_FALSE(overlap(rectOf(*r.box), rectOf(*other.box))) << r.name << "/" << other.name;
        }
    }
    // The gap from the last digit to the arrow must be at least 0 and under 24 canvas units. It is
    // measured from the ink and not the label's box, which may be wider than the number.
    const Rect arrow = rectOf(*hud.altitudeMeter->findChild("icon"));
    const Rect ink = inkOf(height);
    EXPECT_GE(arrow.x, ink.x + ink.w) << "the arrow stays clear of the number";
    EXPECT_LT(arrow.x - (ink.x + ink.w), 24.0f) << "and right beside it";
    // The screen size is static and outlives this engine, so the usual size is put back for the
    // tests that follow.
    engine::Screen::setSize(1280, 720);
}

// Three wide screens of the same shape, where only the scale should matter, and an upright one,
// where the readouts have far less width to share.
INSTANTIATE_TEST_SUITE_P(Screens, RunHudLayout,
                         testing::Values(Size{640, 360}, Size{1280, 720}, Size{1920, 1080}, Size{720, 1280}),
                         [](const testing::TestParamInfo<Size>& i) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined with an "x", as in 640x360.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
