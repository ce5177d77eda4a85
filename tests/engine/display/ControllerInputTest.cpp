// A game controller through the window's input: it works the menus, thrusts and pauses as its keys would.
#include "driver/ObjectPaths.hpp"
#include "engine/display/SdlInput.hpp"
#include "engine/ui/Slider.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/Energy.hpp"
#include "game/run/RunStage.hpp"
#include "support/GameMenu.hpp"

#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

/// Controller events, a frame's worth at a time, through `SdlInput` as SDL would deliver them.
class ScriptedPad : public engine::InputSource {
public:
    explicit ScriptedPad(engine::Engine& engine) : sdl_(engine, nullptr) {}
    // Hands the queued events to `SdlInput::handle` in the order they were pushed, then empties
    // the queue, so an event reaches one frame only. A key held over many frames must therefore
    // live on in the input and its state, not in the queue.
    void poll(engine::InputState& next) override {
        for (const SDL_Event& e : queued) sdl_.handle(e, next);
        queued.clear();
    }
    std::deque<SDL_Event> queued;

private:
    engine::SdlInput sdl_;
};

SDL_Event button(SDL_GameControllerButton which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(which);
    return e;
}

// `value` must fit SDL's signed 16 bits: sticks run from -32768 to 32767 with up negative on the Y
// axis, triggers from 0 to 32767.
SDL_Event axis(SDL_GameControllerAxis which, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(which);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

struct Controller : testsupport::GameMenu {
    // Borrowed: the engine's input owns the source, so this is good only while that source stays
    // set.
    ScriptedPad* pad = nullptr;
    Controller() {
        auto source = std::make_unique<ScriptedPad>(engine);
        // Taken before the move below, which leaves `source` null.
        pad = source.get();
        engine.input().setSource(std::move(source));
        input = nullptr; // the fixture's scripted source is gone
    }
    // Press and release go in separate frames. Queued together, both would be handled before the
    // game looked, and the key would not read as held in either frame.
    void tap(SDL_GameControllerButton which) {
        pad->queued.push_back(button(which, true));
        frame();
        pad->queued.push_back(button(which, false));
        frame();
    }
    // Pushes the stick for one frame and centres it in the next, so a second push starts from rest
    // and counts as a new one.
    void stick(SDL_GameControllerAxis which, int value) {
        pad->queued.push_back(axis(which, value));
        frame();
        pad->queued.push_back(axis(which, 0));
        frame();
    }
};

TEST_F(Controller, DpadStickAndAWorkTheMenuTheTriggerThrustsAndStartPauses) {
    open();
    EXPECT_EQ(selected(), "Single");
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(selected(), "Trial");
    stick(SDL_CONTROLLER_AXIS_LEFTY, -30000); // up
    EXPECT_EQ(selected(), "Single");
    // About 27% of the full travel, against 92% for the push before it.
    stick(SDL_CONTROLLER_AXIS_LEFTY, -9000); // inside the dead zone
    EXPECT_EQ(selected(), "Single");
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(shown("HeroSelect"));
    tap(SDL_CONTROLLER_BUTTON_A); // Play
    ASSERT_TRUE(shown("ChallengePanel"));
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(shown("ChallengePanel")) << "the challenges are read before a press closes them";
    frames(30);
    tap(SDL_CONTROLLER_BUTTON_A); // dismissed like a space press
    ASSERT_FALSE(shown("ChallengePanel"));

    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    frames(200); // past the countdown
    const float energy = stage->bar->value();
    // One event stands for the whole squeeze, since SDL reports an axis when it changes: Space has
    // to stay held through all 60 frames without another event.
    pad->queued.push_back(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    frames(60);
    EXPECT_LT(stage->bar->value(), energy) << "the trigger thrusts";
    EXPECT_TRUE(engine.input().current().keyHeld[static_cast<int>(engine::Key::Space)]);
    pad->queued.push_back(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    frame();
    EXPECT_FALSE(engine.input().current().keyHeld[static_cast<int>(engine::Key::Space)]);

    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(shown(game::names::kPausePanel));
    tap(SDL_CONTROLLER_BUTTON_B); // back out of the panel
    EXPECT_FALSE(engine.paused());
}

TEST_F(Controller, HintsShowTheControllersButtonsOnceItIsUsedAndTheKeyboardsOnceThatIs) {
    // Whether the object at the end of `path` is shown.
    const auto at = [&](const char* path) {
        bool found = false;
        // Only active objects are visited, so a hint that is switched off counts as not shown.
        driver::forEachActive(engine,
                              [&](engine::GameObject& o) { found = found || driver::matchesName(o, path); });
        return found;
    };
    // Press and release share a frame: the key is there to change the device last used, and must
    // not work the menu.
    const auto keyboard = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_q; // a key the game ignores
        pad->queued.push_back(e);
        e.type = SDL_KEYUP;
        pad->queued.push_back(e);
        frame();
    };
    struct Place {
        const char* pad;  ///< the controller's hint
        const char* keys; ///< the one it replaces, or null
    };
    // Each place shows the hint of the device that led there; the keyboard brings its own, the controller
    // its own again.
    const auto switches = [&](const Place& place, bool arrivedByPad) {
        SCOPED_TRACE(place.pad);
        const auto showsPad = [&](bool controller) {
            EXPECT_EQ(at(place.pad), controller);
            if (place.keys) {
                EXPECT_EQ(at(place.keys), !controller);
            }
        };
        // The order matters: this check must see the hint as the arrival left it, before either
        // device is used here. The tap at the end leaves the controller as the last device again.
        showsPad(arrivedByPad);
        keyboard();
        showsPad(false);
        tap(SDL_CONTROLLER_BUTTON_X); // a button the game leaves alone
        showsPad(true);
    };
    open();
    // Nothing has been used yet, so the keyboard counts as the device that led here. No keyboard
    // hint is named, so only the controller's own is checked.
    switches({"Menu/hint/pad", nullptr}, false);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(shown("HeroSelect"));
    switches({"HeroSelect/Back/pad", nullptr}, true);
    tap(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(shown("Menu")) << "B is the screen's Back";
    tap(SDL_CONTROLLER_BUTTON_A);
    tap(SDL_CONTROLLER_BUTTON_A); // Play
    ASSERT_TRUE(shown("ChallengePanel"));
    switches({"ChallengePanel/tap/pad", "ChallengePanel/tap/keys"}, true);
    tap(SDL_CONTROLLER_BUTTON_A);
    frames(200);
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(engine.paused());
    EXPECT_TRUE(at("panel/Resume/pad"));
    keyboard();
    EXPECT_FALSE(at("panel/Resume/pad")) << "the hint follows the device over a paused game";
}

TEST_F(Controller, AKeyHeldByTheKeyboardAndThePadIsLetGoOnlyWhenBothLetGo) {
    open();
    auto keyEvent = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_SPACE;
        return e;
    };
    const auto space = [&] { return engine.input().current().keyHeld[static_cast<int>(engine::Key::Space)]; };
    // Both holds begin in one frame, so Space has two holders before either lets go.
    pad->queued.push_back(keyEvent(SDL_KEYDOWN));
    pad->queued.push_back(button(SDL_CONTROLLER_BUTTON_A, true));
    frame();
    EXPECT_TRUE(space());
    pad->queued.push_back(keyEvent(SDL_KEYUP));
    frame();
    EXPECT_TRUE(space()) << "A still holds it";
    // No release of A is queued. The keyboard let go a frame earlier, so A is the last holder and
    // the removal alone must free Space.
    SDL_Event unplugged{};
    unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
    unplugged.cdevice.which = 12345;
    pad->queued.push_back(unplugged);
    frame();
    EXPECT_FALSE(space()) << "an unplugged controller lets go of everything";
}

} // namespace
