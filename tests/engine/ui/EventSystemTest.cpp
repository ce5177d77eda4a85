// The pointer ray keeps its answer while the pointer and the user interface stand still. Every change that
// can move what a still pointer hits must give what a ray cast afresh gives, and the hover must follow it.
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiFixture.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 kPointer{640, 360};

/// A still pointer over "back", a box on the canvas; "side" on a second canvas drawn above, away from the
/// pointer; "below" on a third canvas drawn under the first, right under the pointer; "hidden", inactive,
/// under the pointer; "small" beside it, too small to reach it; "panel" with "child" away from it.
struct StillPointer : uitest::UiFixture {
    GameObject* back = nullptr;
    GameObject* side = nullptr;
    GameObject* below = nullptr;
    GameObject* hidden = nullptr;
    GameObject* small = nullptr;
    GameObject* panel = nullptr;
    GameObject* child = nullptr;
    engine::Canvas* lowCanvas = nullptr;

    StillPointer() {
        back = &box("back", kPointer, {400, 400});
        GameObject& high = engine.createObject("high");
        high.addComponent<engine::Canvas>().setSortingOrder(1);
        side = &box("side", {1100, 600}, {100, 100}, &high);
        GameObject& low = engine.createObject("low");
        lowCanvas = &low.addComponent<engine::Canvas>();
        lowCanvas->setSortingOrder(-1);
        below = &box("below", kPointer, {100, 100}, &low);
        hidden = &box("hidden", kPointer, {50, 50});
        hidden->setActive(false);
        small = &box("small", {700, 360}, {20, 20});
        panel = &engine.createObject("panel", canvas);
        panel->addComponent<RectTransform>().setAnchored({0, 0}, {200, 200}, {100, 100});
        child = &box("child", {50, 50}, {40, 40}, panel);
        pointerAt(kPointer);
        frame();
        frame();
    }
    ~StillPointer() override { engine::Screen::setSize(1280, 720); }

    /// What a ray from an event system that never cast one hits.
    GameObject* fresh() {
        GameObject& probe = engine.createObject("probe");
        probe.setActive(false); // a bystander: not the current event system
        GameObject* hit = probe.addComponent<engine::EventSystem>().raycast(screenOf(kPointer));
        engine.destroy(probe);
        return hit;
    }
    std::string kept() {
        GameObject* hit = events->raycast(screenOf(kPointer));
        return hit ? hit->name() : "";
    }
};

struct Change {
    const char* what;
    std::function<void(StillPointer&)> change;
    const char* hit;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.what;
}

struct StillPointerChange : StillPointer, ::testing::WithParamInterface<Change> {};

TEST_P(StillPointerChange, GivesTheFreshAnswerAndMovesTheHover) {
    const Change& c = GetParam();
    ASSERT_EQ(kept(), "back");
    c.change(*this);
    EXPECT_EQ(kept(), c.hit);
    EXPECT_EQ(events->raycast(screenOf(kPointer)), fresh());
    frame();
    EXPECT_EQ(events->isPointerOverGameObject(), std::string(c.hit) != "");
    EXPECT_EQ(kept(), c.hit) << "a frame later";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointerChange,
    ::testing::Values(
        Change{"nothing", [](StillPointer&) {}, "back"},
        Change{"a widget appears",
               [](StillPointer& t) {
                   t.box("new", kPointer, {30, 30});
               },
               "new"},
        Change{"a widget is switched on", [](StillPointer& t) { t.hidden->setActive(true); }, "hidden"},
        Change{"a widget moves there",
               [](StillPointer& t) { t.side->getComponent<RectTransform>()->setAnchoredPosition(kPointer); },
               "side"},
        Change{"a widget grows there",
               [](StillPointer& t) {
                   t.small->getComponent<RectTransform>()->setSizeDelta({200, 200});
               },
               "small"},
        Change{"a widget is scaled there",
               [](StillPointer& t) {
                   t.small->getComponent<RectTransform>()->setScale({8, 8});
               },
               "small"},
        Change{"its parent moves it there",
               [](StillPointer& t) { t.panel->getComponent<RectTransform>()->setAnchoredPosition(kPointer); },
               "child"},
        Change{"it is re-parented onto a canvas drawn above",
               [](StillPointer& t) { t.below->setParent(t.side->parent()); }, "below"},
        Change{"its graphic is disabled",
               [](StillPointer& t) { t.back->getComponent<engine::Image>()->setEnabled(false); }, "below"},
        Change{"it stops taking rays",
               [](StillPointer& t) { t.back->getComponent<engine::Image>()->setRaycastTarget(false); },
               "below"},
        Change{"it is switched off", [](StillPointer& t) { t.back->setActive(false); }, "below"},
        Change{"it is destroyed", [](StillPointer& t) { t.engine.destroy(*t.back); }, "below"},
        Change{"a canvas comes on top", [](StillPointer& t) { t.lowCanvas->setSortingOrder(5); }, "below"},
        Change{"a canvas is switched off",
               [](StillPointer& t) { t.canvas->getComponent<engine::Canvas>()->setEnabled(false); }, "below"},
        Change{"the window is resized", [](StillPointer&) { engine::Screen::setSize(2560, 1440); }, ""}),
    [](const ::testing::TestParamInfo<Change>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

TEST_F(StillPointer, AScreenPushedOverAStillPointerBlocksWhatItCoversAndItsPopGivesItBack) {
    engine::ScreenStack& stack = engine::ScreenStack::of(engine);
    GameObject& page = ui::fill(*canvas, "page");
    auto& screen = page.addComponent<engine::UiScreen>();
    page.setActive(false);
    frame();
    ASSERT_EQ(kept(), "back");
    stack.open(screen);
    frame();
    EXPECT_EQ(kept(), ""); // "page" has no graphic of its own, and "back" is not on it
    EXPECT_EQ(events->raycast(screenOf(kPointer)), fresh());
    EXPECT_FALSE(events->isPointerOverGameObject());
    ui::image(page, {}, engine::Color::white()).setRaycastTarget(true);
    EXPECT_EQ(kept(), "page");
    stack.close(screen);
    frame();
    EXPECT_EQ(kept(), "back");
    EXPECT_TRUE(events->isPointerOverGameObject());
}

TEST_F(StillPointer, ScrollingMovesWhatAStillPointerHits) {
    GameObject& view = ui::node(*canvas, "view", {0.5f, 0.5f}, {0, 0}, {300, 100}); // centred on the pointer
    auto& scroll = view.addComponent<engine::ScrollRect>();
    GameObject& content = engine.createObject("content", &view);
    auto& rect = content.addComponent<RectTransform>();
    rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.setPivot({0.5f, 1.0f});
    rect.setSizeDelta({300, 400});
    scroll.content = &rect;
    box("first", {150, -50}, {300, 100}, &content).getComponent<RectTransform>()->setAnchors({0, 1}, {0, 1});
    box("second", {150, -150}, {300, 100}, &content)
        .getComponent<RectTransform>()
        ->setAnchors({0, 1}, {0, 1});
    frame();
    ASSERT_EQ(kept(), "first");
    scroll.setVerticalNormalizedPosition(2.0f / 3.0f); // 100 of the 300 it can move
    EXPECT_EQ(kept(), "second");
    EXPECT_EQ(events->raycast(screenOf(kPointer)), fresh());
    scroll.setVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(kept(), "back"); // the rest of the content lies above the view
}

} // namespace
