#include "engine/ui/Button.hpp"

#include "UiFixture.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Text.hpp"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Key;
using engine::Vec2;

struct EnterProbe : engine::Component, engine::PointerEnterHandler, engine::PointerExitHandler {
    int enters = 0;
    int exits = 0;
    void onPointerEnter() override { ++enters; }
    void onPointerExit() override { ++exits; }
};

/// A row of three buttons (the middle one not interactable) and one below the first:
///   [a] [b: off] [c]
///   [d]
struct Buttons : uitest::UiFixture {
    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
    Button* d = nullptr;
    std::vector<std::string> clicks;

    Buttons() {
        a = &make("a", {200, 500});
        b = &make("b", {500, 500});
        c = &make("c", {800, 500});
        d = &make("d", {200, 300});
        b->interactable = false;
        frame();
    }
    Button& make(const char* name, Vec2 at) {
        GameObject& o = box(name, at, {200, 80});
        auto& btn = o.addComponent<Button>();
        btn.onClick.add([this, name] { clicks.push_back(name); });
        return btn;
    }
    GameObject* selected() const { return events->currentSelectedGameObject(); }
};

TEST_F(Buttons, HitTestingFindsTheTopMostTargetAndSkipsPassThroughGraphics) {
    // A panel drawn later over part of c, and a label on a that pointers pass through.
    GameObject& cover = box("cover", {850, 500}, {100, 80});
    GameObject& label = engine.createObject("label", &a->gameObject());
    label.addComponent<engine::RectTransform>().setStretched();
    label.addComponent<engine::Text>().setText("A");
    struct Case {
        Vec2 at;
        GameObject* expected;
    };
    const Case cases[] = {
        {{200, 500}, &a->gameObject()}, // through the label to the button
        {{101, 461}, &a->gameObject()}, // just inside a's corner
        {{99, 500}, nullptr},           // just outside
        {{760, 500}, &c->gameObject()}, // c where nothing covers it
        {{880, 500}, &cover},           // the later panel wins
        {{500, 500}, &b->gameObject()}, // a disabled button still takes the hit
        {{640, 100}, nullptr},          // empty canvas
    };
    for (const Case& k : cases) {
        EXPECT_EQ(events->raycast(screenOf(k.at)), k.expected) << k.at.x << "," << k.at.y;
    }
    cover.setActive(false);
    EXPECT_EQ(events->raycast(screenOf({880, 500})), &c->gameObject());
}

TEST_F(Buttons, MouseClicksPressOnlyInteractableButtonsAndEmptySpaceClearsTheSelection) {
    click({200, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    EXPECT_EQ(selected(), &a->gameObject());

    click({500, 500}); // the disabled one: no click, and the selection goes
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(selected(), nullptr);

    // Pressed on c, released off it: no click.
    pointerAt({800, 500});
    mouse(true);
    frame();
    EXPECT_EQ(c->currentState(), engine::Selectable::State::Pressed);
    pointerAt({800, 100});
    mouse(false);
    frame();
    EXPECT_EQ(clicks.size(), 1u);

    // Down and up inside one frame still counts.
    pointerAt({200, 300});
    input->state().mousePressed[0] = true;
    input->state().mouseReleased[0] = true;
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "d"}));
}

TEST_F(Buttons, ATouchTapPressesTheButtonUnderTheFinger) {
    input->state().touchSupported = true;
    input->state().touches = {{0, screenOf({800, 500}), engine::TouchPhase::Began}};
    frame();
    input->state().touches[0].phase = engine::TouchPhase::Ended;
    frame();
    input->state().touches.clear();
    frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"c"});
}

TEST_F(Buttons, AnArrowPrefersTheButtonOnTheSameRowToANearerOneOffIt) {
    Button& e = make("e", {650, 620}); // up and to the left of c, nearer than a
    frame();
    events->setSelectedGameObject(&c->gameObject());
    tapKey(Key::Left);
    EXPECT_EQ(selected(), &a->gameObject());
    tapKey(Key::Up); // nothing above a in its column: the nearest up is taken
    EXPECT_EQ(selected(), &e.gameObject());
}

TEST_F(Buttons, ArrowsMoveBetweenInteractableButtonsAndEnterOrSpacePressTheSelectedOne) {
    events->setSelectedGameObject(&a->gameObject());
    tapKey(Key::Right); // over the disabled b to c
    EXPECT_EQ(selected(), &c->gameObject());
    tapKey(Key::Right); // nothing further right: stays
    EXPECT_EQ(selected(), &c->gameObject());
    tapKey(Key::Enter);
    tapKey(Key::Left);
    EXPECT_EQ(selected(), &a->gameObject());
    tapKey(Key::Down);
    EXPECT_EQ(selected(), &d->gameObject());
    tapKey(Key::Space);
    tapKey(Key::Up);
    EXPECT_EQ(selected(), &a->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"c", "d"}));

    // A selected button switched off ignores Enter.
    a->interactable = false;
    tapKey(Key::Enter);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Buttons, FirstSelectedIsSelectedAtStartAndPointerEnterReachesHandlers) {
    GameObject& o = engine.createObject("events2");
    auto& es = o.addComponent<engine::EventSystem>();
    es.firstSelectedGameObject = &d->gameObject();
    frame();
    EXPECT_EQ(engine::EventSystem::current(), &es);
    EXPECT_EQ(es.currentSelectedGameObject(), &d->gameObject());

    auto& probe = c->gameObject().addComponent<EnterProbe>();
    pointerAt({800, 500});
    frame();
    frame();
    EXPECT_EQ(probe.enters, 1);
    EXPECT_EQ(c->currentState(), engine::Selectable::State::Highlighted);
    pointerAt({820, 510}); // still on it
    frame();
    pointerAt({640, 100});
    frame();
    EXPECT_EQ(probe.enters, 1);
    EXPECT_EQ(probe.exits, 1);
}

TEST_F(Buttons, SpriteSwapShowsTheStateSpriteWithoutTouchingTheImageSprite) {
    auto tex = engine::Texture::create(4, 4);
    engine::Sprite normal(tex, "normal"),
        pressed(tex, engine::PixelRect{0, 0, 2, 2}, {0.5f, 0.5f}, 100, "pressed");
    auto* image = a->gameObject().getComponent<engine::Image>();
    image->sprite = normal;
    a->transition = engine::Selectable::Transition::SpriteSwap;
    a->spriteState.pressed = pressed;
    pointerAt({200, 500});
    mouse(true);
    frame();
    EXPECT_EQ(image->activeSprite().name(), "pressed");
    EXPECT_EQ(image->sprite.name(), "normal");
    mouse(false);
    frame();
    EXPECT_EQ(image->activeSprite().name(), "normal");
}

} // namespace
