/*
 * Checks who gets a press, touch or key: the user interface or the gameplay polling Input. The
 * fixture sets a polling probe beside a few widgets and a modal; each test feeds raw input state,
 * steps frames, then compares the recorded button clicks with the probe's counts. What a button or
 * an open modal takes must leave those counts at zero, and the same input must get through once
 * nothing claims it. Counts add up until reset() is called, so each check covers every frame since
 * the last reset.
 */
#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/UiKit.hpp"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Vec2;
namespace ui = engine::ui;

/// Reads input the way gameplay does (the thrust hold, tap-to-continue presses) and counts what it saw.
struct GameplayProbe : engine::Component {
    struct Seen {
        int downs = 0;
        int ups = 0;
        int heldFrames = 0;
        int touchFrames = 0;
    } seen;

    bool sawNothing() const {
        return seen.downs == 0 && seen.ups == 0 && seen.heldFrames == 0 && seen.touchFrames == 0;
    }
    void reset() { seen = {}; }

protected:
    // The queries add up as 0 or 1, so heldFrames grows by one for each button or key held: two
    // held together for one frame count as 2.
    void update() override {
        for (int b = 0; b < 3; ++b) {
            seen.downs += Input::getMouseButtonDown(b);
            seen.ups += Input::getMouseButtonUp(b);
            seen.heldFrames += Input::getMouseButton(b);
        }
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            seen.downs += Input::getKeyDown(static_cast<Key>(k));
            seen.ups += Input::getKeyUp(static_cast<Key>(k));
            seen.heldFrames += Input::getKey(static_cast<Key>(k));
        }
        seen.touchFrames += Input::touchCount() > 0;
    }
};

/// A screen with a button, a label and a picture, and a closed modal whose OK button closes it:
///   [play]  at (200, 600)    label at (640, 650)    picture at (1100, 600)
///   modal panel 400x300 in the middle, [ok] at its centre (640, 360)
struct Routing : uitest::UiFixture {
    GameplayProbe* game = nullptr;
    engine::Button* play = nullptr;
    engine::Button* ok = nullptr;
    engine::Modal* dialog = nullptr;
    std::vector<std::string> clicks;

    Routing() {
        game = &engine.createObject("gameplay").addComponent<GameplayProbe>();
        // Nodes anchored at {0, 0} are placed by their lower corner, so the centre is position
        // plus half the size: 100 + 200/2 = 200 and 560 + 80/2 = 600.
        play = &ui::button(ui::node(*canvas, "play", {0, 0}, {100, 560}, {200, 80}), {}, "PLAY");
        play->onClick.add([this] { clicks.push_back("play"); });
        ui::label(ui::node(*canvas, "title", {0, 0}, {440, 620}, {400, 60}), "TITLE", 40);
        ui::image(ui::node(*canvas, "picture", {0, 0}, {1050, 550}, {100, 100}), {});
        dialog = &ui::modal(*canvas, "dialog", {400, 300}, {});
        GameObject& okObj = ui::node(*dialog->panel, "ok", {0.5f, 0.5f}, {}, {200, 80});
        ok = &ui::button(okObj, {}, "OK");
        ok->onClick.add([this] {
            clicks.push_back("ok");
            dialog->close();
        });
        // The keyboard test depends on this: it never selects OK itself, yet expects Enter to
        // press it.
        dialog->firstSelected = &okObj;
        // Runs one frame over the new widgets, then clears the probe so that tests start from
        // zero.
        frame();
        game->reset();
    }

    // Began, Ended and an empty touch list each get a frame of their own. touchSupported stays on
    // afterwards, so a caller that goes back to the mouse must switch it off.
    void touchTap(Vec2 canvasPoint) {
        input->state().touchSupported = true;
        input->state().touches = {{3, screenOf(canvasPoint), engine::TouchPhase::Began}};
        frame();
        input->state().touches[0].phase = engine::TouchPhase::Ended;
        frame();
        input->state().touches.clear();
        frame();
    }
};

TEST_F(Routing, AClickOnAModalButtonReachesTheButtonAndNotGameplay) {
    const Vec2 okAt{640, 360};
    struct Case {
        const char* how;
        std::function<void(Routing&)> press;
    };
    const Case cases[] = {
        {"mouse", [&](Routing& r) { r.click(okAt); }},
        {"down and up in one frame",
         [&](Routing& r) {
             r.pointerAt(okAt);
             r.input->state().mousePressed[0] = true;
             r.input->state().mouseReleased[0] = true;
             r.frame();
             // A second frame catches input that would leak to gameplay late, once OK has already
             // closed the dialog.
             r.frame();
         }},
        {"finger", [&](Routing& r) { r.touchTap(okAt); }},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // Every case closes the dialog through OK, so it is opened again for the next one.
        dialog->open();
        frame();
        game->reset();
        c.press(*this);
        EXPECT_EQ(clicks, std::vector<std::string>{"ok"}) << c.how;
        EXPECT_FALSE(dialog->isOpen()) << c.how;
        EXPECT_TRUE(game->sawNothing())
            << c.how << ": downs " << game->seen.downs << " ups " << game->seen.ups << " held "
            << game->seen.heldFrames << " touch " << game->seen.touchFrames;
    }
    // With the modal gone, the same place is empty screen again and gameplay gets the press.
    click(okAt);
    // No reset is needed first: the last case ended with all counts at zero, so this click alone
    // makes the 1.
    EXPECT_EQ(game->seen.downs, 1);
    EXPECT_EQ(game->seen.ups, 1);
}

TEST_F(Routing, PressesOnEmptyScreenAndOnDisplayOnlyGraphicsReachGameplayButtonsKeepTheirs) {
    struct Case {
        const char* where;
        Vec2 at;
        bool gameplaySees;
    };
    const Case cases[] = {
        {"empty screen", {640, 200}, true},
        {"a label", {640, 650}, true},
        {"a picture", {1100, 600}, true},
        {"a button", {200, 600}, false},
    };
    for (const Case& c : cases) {
        game->reset();
        click(c.at);
        // A click that gets through is one press, one held frame and one release. For the button
        // this only shows that the full set did not arrive; the sawNothing() check below also
        // rules out a part of it.
        EXPECT_EQ(game->seen.downs == 1 && game->seen.ups == 1 && game->seen.heldFrames == 1, c.gameplaySees)
            << c.where;
        EXPECT_EQ(game->sawNothing(), !c.gameplaySees) << c.where;

        game->reset();
        touchTap(c.at);
        EXPECT_EQ(game->seen.touchFrames > 0, c.gameplaySees) << c.where << " by finger";
        input->state().touchSupported = false;
    }
    // Only the last case hits the button, once by mouse and once by finger.
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "play"}));
}

TEST_F(Routing, KeysWhileAModalIsOpenDoNotReachGameplayNotEvenAHoldThatBeganBefore) {
    input->state().key(Key::Space) = true; // thrusting when the dialog comes up
    frame();
    EXPECT_EQ(game->seen.heldFrames, 1);
    dialog->open();
    frame();
    // Drops the held frame counted before the dialog opened; from here on the count must stay at
    // zero.
    game->reset();
    // Escape does not close this dialog: the Enter below still finds OK to press.
    for (Key k : {Key::Escape, Key::Up, Key::Left, Key::Backspace}) tapKey(k);
    EXPECT_EQ(events->currentSelectedGameObject(), &ok->gameObject()); // arrows find nothing outside it
    tapKey(Key::Enter);                                                // the selected OK closes it
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    EXPECT_FALSE(dialog->isOpen());
    frame();
    // Space is still held from before: it stays hidden until it is let go.
    input->state().key(Key::Space) = false;
    // The frame of the release is covered too, so gameplay must not get a key-up for a hold that
    // was hidden from it. The fresh tap below is then seen as usual.
    frame();
    EXPECT_TRUE(game->sawNothing()) << "downs " << game->seen.downs << " ups " << game->seen.ups << " held "
                                    << game->seen.heldFrames;
    tapKey(Key::Space);
    EXPECT_EQ(game->seen.downs, 1);
}

TEST_F(Routing, EnterOrSpaceThatPressesTheSelectedButtonIsNotSeenByGameplay) {
    for (Key k : {Key::Space, Key::Enter}) {
        events->setSelectedGameObject(&play->gameObject());
        game->reset();
        input->state().key(k) = true;
        for (int i = 0; i < 5; ++i) frame(); // held on: no thrust either
        input->state().key(k) = false;
        frame();
        frame();
        EXPECT_TRUE(game->sawNothing()) << static_cast<int>(k);
    }
    // One click per key, although each was held for five frames: holding does not press again.
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "play"}));
    // With nothing selected the same key belongs to gameplay again.
    events->setSelectedGameObject(nullptr);
    game->reset();
    tapKey(Key::Space);
    EXPECT_EQ(game->seen.downs, 1);
}

TEST_F(Routing, AnOpenModalBlocksEveryWidgetOutsideItEvenOnACanvasDrawnAboveIt) {
    GameObject& overlay = engine.createObject("overlay");
    overlay.addComponent<engine::Canvas>().setSortingOrder(5);
    auto& above = ui::button(ui::node(overlay, "above", {0, 0}, {1000, 100}, {200, 80}), {});
    above.onClick.add([this] { clicks.push_back("above"); });
    dialog->open();
    frame();
    EXPECT_EQ(events->raycast(screenOf({200, 600})), &dialog->gameObject()); // the backdrop covers play
    // The point is the centre of the overlay button, (1000 + 100, 100 + 40). The ray gives null
    // there, neither that button nor the dialog.
    EXPECT_EQ(events->raycast(screenOf({1100, 140})), nullptr);
    click({200, 600});
    click({1100, 140});
    events->setSelectedGameObject(&ok->gameObject());
    tapKey(Key::Left);
    EXPECT_EQ(events->currentSelectedGameObject(), &ok->gameObject());
    EXPECT_TRUE(clicks.empty());
    // The click at (1100, 140) hit no object, yet gameplay must not see it: an open modal hides
    // even presses that land on nothing.
    EXPECT_TRUE(game->sawNothing());

    dialog->close();
    frame();
    // The same two clicks now reach both buttons, which shows that it was the open dialog that
    // held them back.
    click({200, 600});
    click({1100, 140});
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "above"}));
}

} // namespace
