/*
 * Checks how objects are addressed by path and how the state of the interface is written as JSON.
 * The fixture builds a small scene, runs one frame and keeps pointers to the screens, so that
 * tests can switch them on and off between lookups or dumps. Lookups by name and the dump both
 * depend on which objects are active, so the same call gives other results after a switch.
 */
#include "driver/StateDump.hpp"
#include "engine/ui/ScreenStack.hpp"

#include "driver/ObjectPaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using nlohmann::json;

// A game scene's interface in small:
//   Canvas/Menu (active)          Single (button, label "SINGLE"), Title (label)
//   Canvas/Stats (inactive)       Back (button)
//   Canvas/Shop (active)          Play (button, not interactable), Back (button)
//   World (no canvas)             Sign (label, not shown)
struct UiScene : ::testing::Test {
    engine::Engine engine;
    GameObject* canvas = nullptr;
    GameObject* menu = nullptr;
    GameObject* stats = nullptr;
    GameObject* shop = nullptr;
    engine::EventSystem* events = nullptr;

    UiScene() {
        engine::Screen::setSize(1280, 720);
        engine.registerScene(1, [this](engine::Engine&) { build(); });
        engine.loadSceneNow(1);
        // One frame of 0.1 s gives the scene a first update and sets the clock to the time that
        // the dump tests expect.
        engine.frame(0.1f);
    }
    // Creates an object with a RectTransform, the base for the screens, buttons and labels below.
    GameObject& node(const char* name, GameObject* parent) {
        GameObject& o = engine.createObject(name, parent);
        o.addComponent<engine::RectTransform>();
        return o;
    }
    engine::Button& button(const char* name, GameObject* parent) {
        GameObject& o = node(name, parent);
        o.addComponent<engine::Image>();
        return o.addComponent<engine::Button>();
    }
    engine::Text& label(const char* name, GameObject* parent, const char* text) {
        auto& t = node(name, parent).addComponent<engine::Text>();
        t.setText(text);
        return t;
    }
    void build() {
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        events = &engine.createObject("EventSystem").addComponent<engine::EventSystem>();
        menu = &node("Menu", canvas);
        // The label hangs under the button, so its path is Canvas/Menu/Single/Label, one part
        // longer than the button's own.
        label("Label", &button("Single", menu).gameObject(), "SINGLE");
        label("Title", menu, "Rampflight");
        stats = &node("Stats", canvas);
        button("Back", stats);
        stats->setActive(false);
        shop = &node("Shop", canvas);
        // The object stays active and only its button is switched off. This separates "not
        // interactable" from "inactive" in the lookup tests.
        button("Play", shop).interactable = false;
        button("Back", shop);
        GameObject& world = engine.createObject("World");
        label("Sign", &world, "not on a canvas");
    }
    // Finds an object by its full path among the active ones. Null means that it is missing or
    // inactive, so a test must call this while the object's screen is open.
    GameObject* at(const char* path) const {
        GameObject* found = nullptr;
        driver::forEachActive(engine, [&](GameObject& o) {
            if (driver::pathOf(o) == path) found = &o;
        });
        return found;
    }
};

TEST_F(UiScene, NamesMatchWholeTrailingPartsOfThePath) {
    GameObject* single = at("Canvas/Menu/Single");
    ASSERT_NE(single, nullptr);
    for (const char* name : {"Single", "Menu/Single", "Canvas/Menu/Single"})
        EXPECT_TRUE(driver::matchesName(*single, name)) << name;
    // Each entry breaks the rule in its own way: part of a word, a wrong parent, a path that goes
    // on below or above the object, an empty part before or after a slash, and no name at all.
    for (const char* name : {"gle", "enu/Single", "Shop/Single", "Canvas/Menu/Single/Label",
                             "X/Canvas/Menu/Single", "/Single", "Single/", ""})
        EXPECT_FALSE(driver::matchesName(*single, name)) << name;
}

TEST_F(UiScene, WaitAndTapFindOnlyWhatIsActiveAndPressable) {
    EXPECT_EQ(driver::findReady(engine, "Menu"), menu) << "any active object will do";
    EXPECT_EQ(driver::findReady(engine, "Stats"), nullptr) << "inactive";
    // Play is active, yet waiting for it must go on: an object with a button counts as ready only
    // when the button can be pressed.
    EXPECT_EQ(driver::findReady(engine, "Play"), nullptr) << "a button that cannot be pressed";
    EXPECT_EQ(driver::findTappable(engine, "Title"), nullptr) << "not a button";
    EXPECT_EQ(driver::findTappable(engine, "Play"), nullptr);

    // Of the two "Back" buttons only the one on the open screen counts.
    engine::Button* back = driver::findTappable(engine, "Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(driver::pathOf(back->gameObject()), "Canvas/Shop/Back");
    // With both screens open the bare name fits two buttons, and the one on Stats, created before
    // Shop, is returned. A longer name such as "Shop/Back" picks the other.
    stats->setActive(true);
    EXPECT_EQ(driver::pathOf(driver::findTappable(engine, "Back")->gameObject()), "Canvas/Stats/Back");
    EXPECT_EQ(driver::pathOf(driver::findTappable(engine, "Shop/Back")->gameObject()), "Canvas/Shop/Back");

    // Index 0 is Play, which was added to Shop before Back.
    shop->getComponentsInChildren<engine::Button>()[0]->interactable = true;
    EXPECT_NE(driver::findReady(engine, "Play"), nullptr);
    EXPECT_NE(driver::findTappable(engine, "Play"), nullptr);
}

TEST_F(UiScene, DumpListsTheOpenScreensTheSelectionAndTheShownTexts) {
    // Selected by hand, so that the dump has a path to report under "selected".
    events->setSelectedGameObject(at("Canvas/Menu/Single"));
    // Screens is empty although Menu and Shop are active, because neither was opened through the
    // screen stack. The text of Sign must be absent, as it has no canvas above it. json::array()
    // is spelled out because empty braces would not give an array.
    const json expected = {
        {"t", 0.1},
        {"scene", 1},
        {"screens", json::array()},
        {"waiting", json::array()},
        {"active", {"Canvas/Menu", "Canvas/Shop"}},
        {"selected", "Canvas/Menu/Single"},
        {"texts",
         {{{"path", "Canvas/Menu/Single/Label"}, {"text", "SINGLE"}},
          {{"path", "Canvas/Menu/Title"}, {"text", "Rampflight"}}}},
    };
    EXPECT_EQ(driver::dumpState(engine), expected);

    menu->setActive(false);
    stats->setActive(true);
    events->setSelectedGameObject(nullptr);
    const json after = driver::dumpState(engine);
    EXPECT_EQ(after["active"], json({"Canvas/Stats", "Canvas/Shop"}));
    EXPECT_TRUE(after["selected"].is_null());
    // Menu took its two labels with it, and the buttons on Stats and Shop have none.
    EXPECT_TRUE(after["texts"].empty());

    // Screens opened through the stack are listed bottom first: the last is on top.
    engine::ScreenStack& screens = engine::ScreenStack::of(engine);
    screens.open(*menu);
    screens.open(*stats);
    // Shop is still active but was never opened on the stack, so it is not listed here.
    EXPECT_EQ(driver::dumpState(engine)["screens"], json({"Canvas/Menu", "Canvas/Stats"}));
}

TEST_F(UiScene, TheDumpLineIsOneLineEvenForTextThatIsNotUtf8) {
    // The byte 0xff cannot occur in valid UTF-8, and the line break would split the output if it
    // were written raw.
    at("Canvas/Menu/Title")->getComponent<engine::Text>()->setText("bad \xff byte\nsecond line");
    const std::string line = driver::dumpLine(engine);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const json back = json::parse(line);
    // The bad byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD. The
    // line break survives, since JSON carries it as an escape. Index 1 is Title, after the label
    // of Single.
    EXPECT_EQ(back["texts"][1]["text"], "bad \xEF\xBF\xBD byte\nsecond line");
    // The frame time is a float, and 0.1f widened to double would print as 0.10000000149011612.
    // The dump has to round it to give the short form.
    EXPECT_EQ(back["t"].dump(), "0.1");
}

} // namespace
