#include "game/flow/ScreenStack.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiFixture.hpp"
#include "engine/ui/UiKit.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ScreenStack;
using Below = ScreenStack::Below;
namespace ui = engine::ui;

using Log = std::vector<std::string>;

/// Writes "name+" and "name-" as its screen is shown and hidden; can ask the stack for more on showing.
struct ScreenProbe : engine::Component {
    Log* log = nullptr;
    std::function<void()> onShow;

protected:
    void onEnable() override {
        log->push_back(gameObject().name() + "+");
        if (onShow) onShow();
    }
    void onDisable() override { log->push_back(gameObject().name() + "-"); }
};

/// Notes in its update what the stack shows then, to tell when the requests are carried out.
struct TopWatcher : engine::Component {
    engine::Ref<ScreenStack> stack;
    Log* log = nullptr;

protected:
    void update() override {
        GameObject* top = stack->top();
        log->push_back("update sees " + (top ? top->name() : std::string("nothing")));
    }
};

/// Outlives the engine, whose teardown still hides the screens.
struct Logged {
    Log log;
};

/// Three screens, each a full-canvas panel with one button at its centre (640, 360), and the stack that
/// shows them. The menu is on the stack from the start.
struct Screens : Logged, uitest::UiFixture {
    ScreenStack* stack = nullptr;
    GameObject* menu = nullptr;
    GameObject* shop = nullptr;
    GameObject* dialog = nullptr;

    Screens() {
        stack = &engine.createObject("screens").addComponent<ScreenStack>();
        menu = &screen("menu");
        shop = &screen("shop");
        dialog = &screen("dialog");
        stack->push(*menu);
        frame();
        log.clear();
    }

    GameObject& screen(const char* name) {
        GameObject& s = ui::fill(*canvas, name);
        ui::button(ui::node(s, std::string(name) + "Button", {0.5f, 0.5f}, {}, {200, 80}), {});
        s.setActive(false);
        s.addComponent<ScreenProbe>().log = &log;
        return s;
    }
    engine::Button& buttonOf(GameObject& s) { return *s.child(0).getComponent<engine::Button>(); }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (GameObject* s : {menu, shop, dialog}) {
            if (s->activeSelf()) out.push_back(s->name());
        }
        return out;
    }
    std::vector<std::string> stacked() const {
        std::vector<std::string> out;
        for (GameObject* s : stack->screens()) out.push_back(s->name());
        return out;
    }
};

TEST_F(Screens, APushAndPopFromOneClickAreCarriedOutTogetherAtTheLateStep) {
    auto& watcher = engine.createObject("watcher").addComponent<TopWatcher>();
    watcher.stack = stack;
    watcher.log = &log;
    frame();
    log.clear();
    buttonOf(*menu).onClick.add([this] {
        log.push_back("click");
        stack->push(*dialog);
        stack->pop();
    });
    click({640, 360});
    // The click frame: the handler runs before the updates, the stack changes only after them, and the
    // dialog comes and goes in the order asked.
    EXPECT_EQ(log, (Log{"update sees menu", "click", "update sees menu", "dialog+", "dialog-"}));
    EXPECT_EQ(stack->pending(), 0u);
    EXPECT_EQ(stacked(), Log{"menu"});
    EXPECT_EQ(shown(), Log{"menu"});
    EXPECT_TRUE(buttonOf(*menu).isInteractable());
    EXPECT_FALSE(buttonOf(*dialog).isInteractable());
}

TEST_F(Screens, RequestsOfOneFrameEndInTheStateTheyDescribeWithCallbacksInOrder) {
    struct Case {
        const char* what;
        std::function<void(Screens&)> ask;
        Log stacked;
        Log shown;
        const char* takesInput; // the one screen whose button works
        Log callbacks;
    };
    const Case cases[] = {
        {"a dialog over the menu",
         [](Screens& t) { t.stack->push(*t.dialog); },
         {"menu", "dialog"},
         {"menu", "dialog"},
         "dialog",
         {"dialog+"}},
        {"the shop in place of the menu",
         [](Screens& t) { t.stack->push(*t.shop, Below::Hidden); },
         {"menu", "shop"},
         {"shop"},
         "shop",
         {"menu-", "shop+"}},
        {"replace",
         [](Screens& t) { t.stack->replace(*t.shop); },
         {"shop"},
         {"shop"},
         "shop",
         {"menu-", "shop+"}},
        {"shop, dialog, back to the shop",
         [](Screens& t) {
             t.stack->push(*t.shop, Below::Hidden);
             t.stack->push(*t.dialog);
             t.stack->pop();
         },
         {"menu", "shop"},
         {"shop"},
         "shop",
         {"menu-", "shop+", "dialog+", "dialog-"}},
        {"a pushed screen that is already there",
         [](Screens& t) { t.stack->push(*t.menu, Below::Hidden); },
         {"menu"},
         {"menu"},
         "menu",
         {}},
        {"more pops than screens",
         [](Screens& t) {
             t.stack->pop();
             t.stack->pop();
         },
         {},
         {},
         "",
         {"menu-"}},
    };
    for (const Case& c : cases) {
        // Back to the menu alone.
        while (!stack->screens().empty()) {
            stack->pop();
            frame();
        }
        stack->push(*menu);
        frame();
        log.clear();

        c.ask(*this);
        frame();
        EXPECT_EQ(stacked(), c.stacked) << c.what;
        EXPECT_EQ(shown(), c.shown) << c.what;
        EXPECT_EQ(log, c.callbacks) << c.what;
        for (GameObject* s : {menu, shop, dialog}) {
            EXPECT_EQ(buttonOf(*s).isInteractable(), s->name() == c.takesInput)
                << c.what << ": " << s->name();
        }
    }
}

TEST_F(Screens, TwoScreensThatKeepAskingForEachOtherDoNotHangTheFrame) {
    dialog->getComponent<ScreenProbe>()->onShow = [this] { stack->replace(*shop); };
    shop->getComponent<ScreenProbe>()->onShow = [this] { stack->replace(*dialog); };
    stack->push(*dialog);
    frame();
    EXPECT_EQ(stack->pending(), 1u); // the rest waits for the next frame
    EXPECT_EQ(log.size(), 2 * ScreenStack::kMaxRequestsPerPass - 1);
    EXPECT_EQ(stack->screens().size(), 2u);
}

TEST_F(Screens, AScreenThatAsksForAnotherWhenShownGetsItInTheSamePass) {
    dialog->getComponent<ScreenProbe>()->onShow = [this] { stack->push(*shop); };
    stack->push(*dialog);
    frame();
    EXPECT_EQ(log, (Log{"dialog+", "shop+"}));
    EXPECT_EQ(stacked(), (Log{"menu", "dialog", "shop"}));
    EXPECT_EQ(stack->top(), shop);

    // A screen destroyed while on the stack drops out; the one under it takes over.
    engine.destroy(*shop);
    stack->pop();
    frame();
    EXPECT_EQ(stacked(), Log{"menu"});
    EXPECT_TRUE(buttonOf(*menu).isInteractable());
}

} // namespace
