/*
 * Drives a scrolling list by normalised position, drag, glide, wheel and arrow keys, and checks
 * how far its content has moved and which items can be hit. The fixture builds a viewport spanning
 * y 160 to 560 on the canvas, with taller content hung from its top edge. The tests then feed
 * input or call the scroll object directly, run frames where movement needs time, and read the
 * content's offset back.
 */
#include "engine/ui/ScrollRect.hpp"

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"

namespace {

using engine::ScrollRect;
using engine::Vec2;

/// A 400-unit viewport over 1000 units of content: 600 units of travel.
struct Scrolling : uitest::UiFixture {
    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Button* item = nullptr;
    int itemClicks = 0;

    Scrolling() {
        engine::GameObject& view = box("view", {640, 360}, {300, 400});
        scroll = &view.addComponent<ScrollRect>();
        engine::GameObject& c = engine.createObject("content", &view);
        content = &c.addComponent<engine::RectTransform>();
        // With anchor and pivot both at the top centre, the content's y offset is 0 when scrolled
        // to the top and grows as the content moves up. `travelled` relies on this.
        content->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->setPivot({0.5f, 1.0f});
        content->setSizeDelta({300, 1000});
        scroll->content = content;
        // An item near the top of the content and one far below the viewport.
        engine::GameObject& first = box("first", {150, 950}, {280, 80}, &c);
        item = &first.addComponent<engine::Button>();
        item->onClick.add([this] { ++itemClicks; });
        box("last", {150, 50}, {280, 80}, &c).addComponent<engine::Button>();
        frame();
    }
    float travelled() const { return content->anchoredPosition().y; }
};

TEST_F(Scrolling, NormalisedPositionMapsToTheContentAndClamps) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(travelled(), 600.0f);
    // 1 is the top and 0 the bottom, so the travel is (1 - 0.25) * 600 = 450.
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(travelled(), 450.0f);
    scroll->setVerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    content->setSizeDelta({content->sizeDelta().x, 100.0f}); // fits: nothing to scroll
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(Scrolling, ADragScrollsInsteadOfClickingAndGlidesUntilStopped) {
    pointerAt({640, 500}); // on the first item
    mouse(true);
    frame();
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 15 units make 150. At 60 frames a second that is 900 units a second, which
        // leaves ample speed for the glide checked after release.
        pointerAt({640, 500.0f + 15.0f * static_cast<float>(i)});
        frame();
    }
    EXPECT_FLOAT_EQ(travelled(), 150.0f); // the content follows the pointer exactly
    mouse(false);
    frame();
    EXPECT_EQ(itemClicks, 0);
    EXPECT_GT(scroll->velocity(), 100.0f);

    float before = travelled();
    frame();
    frame();
    EXPECT_GT(travelled(), before); // still gliding
    scroll->stopMovement();
    EXPECT_FLOAT_EQ(scroll->velocity(), 0.0f);
    float stopped = travelled();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(travelled(), stopped);
}

TEST_F(Scrolling, AGlideEndsAtTheBottomAndTheWheelScrollsBack) {
    // About 333 units a frame before any slowing, enough to run past the 600 units of travel if
    // the end did not stop it.
    scroll->setVelocity(20000.0f);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(travelled(), 600.0f);
    EXPECT_FLOAT_EQ(scroll->velocity(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    pointerAt({640, 360});
    input->state().wheel = 2.0f; // away from the user: towards the top
    frame();
    EXPECT_FLOAT_EQ(travelled(), 600.0f - 2.0f * scroll->scrollSensitivity);
}

TEST_F(Scrolling, ContentScrolledOutOfTheViewportIsNotHit) {
    EXPECT_EQ(events->raycast(screenOf({640, 510})), &item->gameObject());
    click({640, 510});
    EXPECT_EQ(itemClicks, 1);
    // Scrolled up by 100 the item spans 570..650, above the viewport's top at 560.
    scroll->setVerticalNormalizedPosition(1.0f - 100.0f / 600.0f);
    // The point lies within the item's rectangle but outside the viewport's, so neither may be
    // returned.
    EXPECT_EQ(events->raycast(screenOf({640, 600})), nullptr);
    click({640, 600});
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(Scrolling, ArrowKeysReachButtonsScrolledOutOfSightAndScrollThemIntoView) {
    engine::GameObject* first = &item->gameObject();
    engine::GameObject* last = engine.find("last");
    // Tests the vertical extent only; the 0.01 margin absorbs float rounding when an item sits
    // exactly on an edge.
    const auto inView = [&](engine::GameObject& o) {
        const engine::RectTransform::Rect view = scroll->getComponent<engine::RectTransform>()->canvasRect();
        const engine::RectTransform::Rect r = o.getComponent<engine::RectTransform>()->canvasRect();
        return r.y >= view.y - 0.01f && r.y + r.h <= view.y + view.h + 0.01f;
    };
    // Gives the arrow keys a starting point, since navigation moves from the current selection.
    events->setSelectedGameObject(first);
    ASSERT_FALSE(inView(*last));
    // The last item starts at -430 to -350 on the canvas. Bringing its lower edge up to 160 takes
    // at least 590 of the 600 units, which pushes the first item out above the viewport.
    tapKey(engine::Key::Down);
    EXPECT_EQ(events->currentSelectedGameObject(), last) << "below the viewport, and still reached";
    EXPECT_TRUE(inView(*last)) << "the list scrolled down to it";
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(inView(*first));
    tapKey(engine::Key::Up);
    EXPECT_EQ(events->currentSelectedGameObject(), first);
    EXPECT_TRUE(inView(*first)) << "and back up";
    EXPECT_GT(scroll->hiddenBelow(), 0.0f) << "the rest of the list lies below again";
}

} // namespace
