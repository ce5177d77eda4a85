// The screen stack: which screens show, which one takes the input, what is selected, who gets Back, and
// what a press that began elsewhere reaches.
#include "engine/core/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiFixture.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ScreenStack;
using engine::UiScreen;
using engine::Vec2;
namespace ui = engine::ui;
using Names = std::vector<std::string>;

/// Counts the presses of the button at the centre of a screen.
struct Presses {
    int count = 0;
};

/// Full-canvas screens, each with one button at the centre (640, 360) and one at (640, 160), and the stack.
struct Screens : uitest::UiFixture {
    ScreenStack* stack = nullptr;
    // Kept in order of creation, which is how the tests index it: made[0] is the first screen
    // built, whatever its place in the stack.
    std::vector<std::pair<UiScreen*, Presses*>> made;
    // Owns the counters on the heap, so the references held by the click handlers and the pointers
    // in `made` stay valid when this vector grows.
    std::vector<std::unique_ptr<Presses>> presses;

    Screens() { stack = &ScreenStack::of(engine); }

    // Builds a screen under the canvas and records it, but does not open it. The caller can
    // therefore set flags such as `coversBelow` or `gameplay` before handing it to the stack.
    // Without buttons, `firstSelected` is left unset and the press count stays at 0.
    UiScreen& screen(const char* name, UiScreen::Layer layer = UiScreen::Layer::Page, bool buttons = true) {
        GameObject& root = ui::fill(*canvas, name);
        auto& s = root.addComponent<UiScreen>();
        s.layer = layer;
        auto& count = *presses.emplace_back(std::make_unique<Presses>());
        for (const auto& [button, at] :
             {std::pair{"Centre", Vec2{0.0f, 0.0f}}, {"Low", Vec2{0.0f, -200.0f}}}) {
            if (!buttons) break;
            // Positions are offsets from the centre anchor, so -200 puts the low button at y = 360
            // - 200 = 160.
            engine::Button& b =
                ui::button(ui::node(root, std::string(name) + button, {0.5f, 0.5f}, at, {200, 80}), {});
            if (std::string(button) == "Centre") {
                // Only the centre button has a handler; pressing the low one changes no count.
                b.onClick.add([&count] { ++count.count; });
                s.firstSelected = b.gameObject();
            }
        }
        // Starts hidden, so that a screen found active in `shown` was made so by the stack.
        root.setActive(false);
        made.emplace_back(&s, &count);
        return s;
    }
    // Names from the bottom of the stack to the top; the last one is the screen that `top`
    // returns.
    Names stacked() const {
        Names out;
        for (UiScreen* s : stack->screens()) out.push_back(s->gameObject().name());
        return out;
    }
    // Lists active screens in order of creation, not in stack order, so expected names must follow
    // the order of the `screen` calls.
    Names shown() const {
        Names out;
        for (const auto& [s, p] : made) {
            if (s->gameObject().activeSelf()) out.push_back(s->gameObject().name());
        }
        return out;
    }
    std::string selected() const {
        GameObject* s = events->currentSelectedGameObject();
        return s ? s->name() : "";
    }
};

TEST_F(Screens, LayersDecideTheOrderAndAFullPageHidesWhatIsUnderIt) {
    UiScreen& menu = screen("menu");
    UiScreen& shop = screen("shop");
    shop.coversBelow = true;
    UiScreen& pause = screen("pause", UiScreen::Layer::Dialog);
    UiScreen& consent = screen("consent", UiScreen::Layer::System);

    stack->open(consent);
    stack->open(menu); // built while the question is up: it goes under it
    EXPECT_EQ(stacked(), (Names{"menu", "consent"}));
    stack->open(shop);
    stack->open(pause);
    EXPECT_EQ(stacked(), (Names{"menu", "shop", "pause", "consent"}));
    EXPECT_EQ(shown(), (Names{"shop", "pause", "consent"})) << "the shop covers the menu";
    stack->close(consent);
    EXPECT_EQ(stack->top(), &pause);
    EXPECT_EQ(stacked(), (Names{"menu", "shop", "pause"}));
    // The menu is already in the stack, hidden under the shop. Switching to it removes the shop
    // and shows the menu again without adding a second entry.
    stack->switchTo(menu);
    EXPECT_EQ(stacked(), (Names{"menu", "pause"})) << "pages give way to the next page, dialogs stay";
    EXPECT_EQ(shown(), (Names{"menu", "pause"}));
    stack->closePages();
    EXPECT_EQ(stacked(), Names{"pause"});
}

TEST_F(Screens, OnlyTheTopScreenIsHitNavigatedAndPressedAndGameplaySeesNothingUnderIt) {
    UiScreen& menu = screen("menu");
    UiScreen& dialog = screen("dialog", UiScreen::Layer::Dialog);
    stack->open(menu);
    frame();
    EXPECT_EQ(selected(), "menuCentre");
    click({640, 360});
    EXPECT_EQ(made[0].second->count, 1);

    stack->open(dialog);
    frame();
    EXPECT_EQ(selected(), "dialogCentre") << "its first control";
    // The dialog's buttons lie over the menu's: the dialog takes them; the menu sees nothing, not by the
    // pointer, the keys or a held press.
    click({640, 360});
    EXPECT_EQ(made[0].second->count, 1);
    EXPECT_EQ(made[1].second->count, 1);
    tapKey(engine::Key::Down);
    EXPECT_EQ(selected(), "dialogLow") << "navigation stays on the top screen";
    // Enter goes to the selected low button, which has no handler. The menu's count would rise if
    // the key still reached its centre button.
    tapKey(engine::Key::Enter);
    EXPECT_EQ(made[0].second->count, 1);
    // The scripted key is down, but gameplay asks through `Input::getKey`, and that is where the
    // block has to show.
    input->state().key(engine::Key::Space) = true;
    frame();
    EXPECT_FALSE(engine::Input::getKey(engine::Key::Space)) << "gameplay is blocked under a dialog";
    input->state().key(engine::Key::Space) = false;
    frame();

    stack->close(dialog);
    frame();
    EXPECT_EQ(selected(), "menuCentre") << "the menu's selection comes back";
    // Has no buttons to select or press; `gameplay` is what lets held keys through while this
    // screen is on top.
    UiScreen& hud = screen("hud", UiScreen::Layer::Page, false);
    hud.gameplay = true;
    stack->switchTo(hud);
    frame();
    input->state().key(engine::Key::Space) = true;
    frame();
    EXPECT_TRUE(engine::Input::getKey(engine::Key::Space))
        << "the in-run overlay lets gameplay have the rest";
}

TEST_F(Screens, APressBelongsToTheScreenItBeganOn) {
    UiScreen& hud = screen("hud", UiScreen::Layer::Page, false);
    hud.gameplay = true;
    UiScreen& panel = screen("panel", UiScreen::Layer::Page, false);
    stack->open(panel);
    frame();
    input->state().key(engine::Key::Space) = true; // pressed on the panel...
    frame();
    // The key is not released while the screens change, so the hud comes up in the middle of a
    // press that began on the panel.
    stack->close(panel);
    stack->open(hud);
    frame();
    EXPECT_FALSE(engine::Input::getKey(engine::Key::Space)) << "...and held on: not the jump's";
    // A second frame shows that the block lasts while the key stays down, not just for the frame
    // of the change.
    frame();
    EXPECT_FALSE(engine::Input::getKey(engine::Key::Space));
    input->state().key(engine::Key::Space) = false;
    // This frame with the key up ends the old press; without it the next one would look like the
    // same hold.
    frame();
    input->state().key(engine::Key::Space) = true;
    frame();
    EXPECT_TRUE(engine::Input::getKey(engine::Key::Space)) << "a new press is";
}

TEST_F(Screens, EscapeIsTheTopScreensBackOnceAndAScreenToReadWaitsBeforeItTakesPresses) {
    UiScreen& page = screen("page");
    UiScreen& window = screen("window", UiScreen::Layer::Dialog);
    int pageBacks = 0;
    page.onBack = [&] { ++pageBacks; };
    stack->open(page);
    // A tap runs one frame with the key down and one with it up, so a count of 1 also shows that
    // the release does not call Back again.
    tapKey(engine::Key::Escape);
    EXPECT_EQ(pageBacks, 1);
    stack->open(window); // no Back of its own: Escape does nothing there, and never reaches the page
    tapKey(engine::Key::Escape);
    EXPECT_EQ(pageBacks, 1);
    stack->close(window);

    UiScreen& result = screen("result");
    // Half a second is 30 frames at 1/60 s. The first click lasts only two frames and comes too
    // early; the 30 frames run after it carry the screen past the wait.
    result.readSeconds = 0.5f;
    stack->open(result);
    click({640, 360});
    EXPECT_EQ(made[2].second->count, 0) << "too soon";
    for (int i = 0; i < 30; ++i) frame();
    click({640, 360});
    EXPECT_EQ(made[2].second->count, 1);
}

TEST_F(Screens, ScreensThatWaitTheirTurnOpenOneAfterAnother) {
    UiScreen& ad = screen("ad", UiScreen::Layer::Dialog);
    UiScreen& promo = screen("promo", UiScreen::Layer::Dialog);
    ad.waitsTurn = promo.waitsTurn = true;
    stack->open(ad);
    stack->open(promo);
    EXPECT_EQ(stacked(), Names{"ad"});
    ASSERT_EQ(stack->waiting().size(), 1u);
    EXPECT_FALSE(promo.gameObject().activeSelf());
    // Nothing opens the promo again: closing the ad is enough to move it from the waiting list to
    // the stack.
    stack->close(ad);
    EXPECT_EQ(stacked(), Names{"promo"});
    EXPECT_TRUE(stack->waiting().empty());
}

TEST_F(Screens, ADestroyedTopGivesTheInputBackAndRunawayScreensDoNotHang) {
    UiScreen& menu = screen("menu");
    UiScreen& dialog = screen("dialog", UiScreen::Layer::Dialog);
    stack->open(menu);
    stack->open(dialog);
    frame();
    // The dialog goes without a call to `close`. After the next frame the stack must have dropped
    // it and handed the selection back to the menu.
    engine.destroy(dialog.gameObject());
    frame();
    EXPECT_EQ(stack->top(), &menu);
    EXPECT_EQ(selected(), "menuCentre");

    // Runs a callback whenever its object is enabled, which lets a screen change the stack while
    // the stack is showing it. The check for an empty callback matters because calling an empty
    // std::function throws.
    struct Asker : engine::Component {
        std::function<void()> onShow;
        void onEnable() override {
            if (onShow) onShow();
        }
    };
    UiScreen& a = screen("a");
    UiScreen& b = screen("b");
    // Each screen switches to the other as it appears, an endless exchange unless the stack cuts
    // it off. Which of the two is left is not checked, just that one is.
    a.gameObject().addComponent<Asker>().onShow = [&] { stack->switchTo(b); };
    b.gameObject().addComponent<Asker>().onShow = [&] { stack->switchTo(a); };
    stack->open(a);
    frame(); // returns
    EXPECT_EQ(stack->screens().size(), 1u);
}

} // namespace
