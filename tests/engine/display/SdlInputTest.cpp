/*
 * Feeds hand-built SDL events to `SdlInput::handle` and checks what they leave in an `InputState`:
 * keys, mouse, wheel, touches and the device last used. The fixture keeps one engine, one input
 * and one state, and tests pass that state from event to event where carrying over matters; `poll`
 * stands for the start of the next frame. Focus and quit events act on the engine instead, so they
 * are read back through a component and the quit flag. The last test leaves input aside and checks
 * that the screen size follows whichever display is attached.
 */
#include "engine/display/SdlInput.hpp"

#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/render/Screen.hpp"

#include <gtest/gtest.h>

namespace {

using engine::InputState;
using engine::Key;

// Keeps every call in order, so a doubled or missing pause shows up as well as a wrong one.
struct PauseProbe : engine::Component {
    std::vector<bool> calls;
    void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Only the key code is filled in, not the scancode, so the mapping under test has to go by the
// code.
SDL_Event keyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

// `x` and `y` are fractions of the window from 0 to 1, as SDL reports fingers, not pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct SdlEvents : ::testing::Test {
    engine::Engine engine;
    // Declared after `engine`, which it is built with: members are made in this order and
    // destroyed in reverse.
    engine::SdlInput input{engine, nullptr};
    InputState state;
    // The sides differ so that swapped axes would show: a finger at (0.5, 0.5) lands on (500,
    // 250).
    SdlEvents() { engine::Screen::setSize(1000, 500); }
};

TEST_F(SdlEvents, KeysMouseAndWheelBecomeInputState) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    const Case keys[] = {
        {SDLK_SPACE, Key::Space},         {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},       {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},  {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_m, Key::M},          {SDLK_p, Key::P}};
    for (const Case& c : keys) {
        // A fresh state for each key, so flags left by one cannot satisfy the checks of the next.
        // The input itself is shared, and the release below frees Enter before the keypad's Enter
        // presses it again.
        InputState s;
        input.handle(keyEvent(SDL_KEYDOWN, c.code), s);
        EXPECT_TRUE(s.keyHeld[static_cast<int>(c.key)]) << c.code;
        EXPECT_TRUE(s.keyPressed[static_cast<int>(c.key)]) << c.code;
        input.handle(keyEvent(SDL_KEYUP, c.code), s);
        EXPECT_FALSE(s.keyHeld[static_cast<int>(c.key)]) << c.code;
        EXPECT_TRUE(s.keyReleased[static_cast<int>(c.key)]) << c.code;
    }
    // Auto-repeat is not a new press; unknown keys change nothing.
    InputState s;
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE, true), s);
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_q), s);
    EXPECT_FALSE(s.keyPressed[static_cast<int>(Key::Space)]);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 120;
    down.button.y = 40;
    input.handle(down, state);
    EXPECT_TRUE(state.mouseHeld[0]);
    EXPECT_TRUE(state.mousePressed[0]);
    EXPECT_EQ(state.pointer, (engine::Vec2{120, 40}));
    // The copy keeps the button and position; only the type changes.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    input.handle(up, state);
    EXPECT_FALSE(state.mouseHeld[0]);
    EXPECT_TRUE(state.mouseReleased[0]);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    // Flipped means SDL reports the scroll with its sign reversed, so 1 has to come out as -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.handle(wheel, state);
    EXPECT_FLOAT_EQ(state.wheel, -1.0f);
}

TEST_F(SdlEvents, FingersGetStableIdsAndPhasesAndLeaveAfterTheirLastFrame) {
    // SDL's finger ids can be any number; the input gives out small ones in the order the fingers
    // land, so 77 becomes 0 and 12 becomes 1.
    input.handle(fingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.5f), state);
    input.handle(fingerEvent(SDL_FINGERDOWN, 12, 0.1f, 0.2f), state);
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].fingerId, 0);
    EXPECT_EQ(state.touches[1].fingerId, 1);
    EXPECT_EQ(state.touches[0].position, (engine::Vec2{500, 250}));
    EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Began);

    input.poll(state); // next frame: nothing moved
    EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Stationary);
    input.handle(fingerEvent(SDL_FINGERMOTION, 12, 0.3f, 0.2f), state);
    EXPECT_EQ(state.touches[1].phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(state.touches[1].position.x, 300.0f);
    // The ended touch stays in the list for the rest of this frame, so the game can see the lift.
    // The next `poll` drops it, and the other finger moves to index 0 but keeps id 1: a touch must
    // be followed by its id, not its index.
    input.handle(fingerEvent(SDL_FINGERUP, 77, 0.5f, 0.6f), state);
    EXPECT_EQ(state.touches[0].phase, engine::TouchPhase::Ended);
    input.poll(state);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].fingerId, 1);
}

// A device takes over when it is really used, whether or not the game maps the button or key.
// Stick drift and key repeats do not count, and unplugging the controller gives the keyboard its
// place back.
TEST_F(SdlEvents, TheLastDeviceUsedFollowsRealInputFromEitherKind) {
    using engine::InputDevice;
    const auto padButton = [](Uint32 type, SDL_GameControllerButton b) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = static_cast<Uint8>(b);
        return e;
    };
    const auto padAxis = [](SDL_GameControllerAxis a, int value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = static_cast<Sint16>(value);
        return e;
    };
    const auto plain = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    SDL_Event mouseDown = plain(SDL_MOUSEBUTTONDOWN);
    mouseDown.button.button = SDL_BUTTON_LEFT;
    SDL_Event wheel = plain(SDL_MOUSEWHEEL);
    wheel.wheel.preciseY = 1.0f;
    SDL_Event unplugged = plain(SDL_CONTROLLERDEVICEREMOVED);
    unplugged.cdevice.which = 4321;
    struct Step {
        const char* what;
        SDL_Event event;
        InputDevice after;
    };
    // One state through them all, as frames carry it: each step starts from the one before.
    const Step steps[] = {
        {"an unmapped pad button", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X),
         InputDevice::Controller},
        {"its release", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_X), InputDevice::Controller},
        {"a key the game ignores", keyEvent(SDL_KEYDOWN, SDLK_q), InputDevice::KeyboardMouse},
        {"a drifting stick", padAxis(SDL_CONTROLLER_AXIS_LEFTX, 9000), InputDevice::KeyboardMouse},
        {"a pushed stick", padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000), InputDevice::Controller},
        {"a held key repeating", keyEvent(SDL_KEYDOWN, SDLK_SPACE, true), InputDevice::Controller},
        {"the mouse moving", plain(SDL_MOUSEMOTION), InputDevice::KeyboardMouse},
        {"the right trigger", padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), InputDevice::Controller},
        {"the wheel", wheel, InputDevice::KeyboardMouse},
        {"A", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), InputDevice::Controller},
        {"a finger", fingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f), InputDevice::KeyboardMouse},
        {"Start", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), InputDevice::Controller},
        {"a mouse button", mouseDown, InputDevice::KeyboardMouse},
        {"B", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), InputDevice::Controller},
        {"the last controller unplugged", unplugged, InputDevice::KeyboardMouse},
    };
    EXPECT_EQ(state.lastDevice, InputDevice::KeyboardMouse) << "before anything is used";
    // The order of the steps is part of the test. The drifting stick comes while the keyboard is
    // the last device and the repeating key while the controller is, so either would show if it
    // wrongly took over.
    for (const Step& step : steps) {
        input.handle(step.event, state);
        EXPECT_EQ(state.lastDevice, step.after) << "after " << step.what;
    }
}

TEST_F(SdlEvents, FocusPausesAndResumesAndClosingQuits) {
    auto& probe = engine.createObject("probe").addComponent<PauseProbe>();
    // Lets the probe start before the focus changes.
    engine.frame(0.016f);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), state);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), state);
    // The whole list is compared: one pause and one resume, in that order.
    EXPECT_EQ(probe.calls, (std::vector<bool>{true, false}));
    // Checked before the quit event, so that losing focus alone is seen not to quit.
    EXPECT_FALSE(engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handle(quit, state);
    EXPECT_TRUE(engine.quitRequested());
}

TEST(Displays, EveryKindOpensOrFallsBackAndKeepsTheScreenSize) {
    struct Case {
        engine::DisplayOptions::Kind asked;
        int w, h;
    };
    // Each case has its own size. The screen size is shared by all engines, so one left over from
    // the case before would fail the checks.
    const Case cases[] = {{engine::DisplayOptions::Kind::Window, 320, 200},
                          {engine::DisplayOptions::Kind::Offscreen, 200, 100},
                          {engine::DisplayOptions::Kind::None, 64, 48}};
    for (const Case& c : cases) {
        engine::DisplayOptions o;
        o.kind = c.asked;
        o.width = c.w;
        o.height = c.h;
        auto d = engine::Display::create(o);
        ASSERT_NE(d, nullptr);
        // Under the dummy video driver a window may open; if it cannot, the offscreen surface stands in.
        if (c.asked != engine::DisplayOptions::Kind::Window) {
            EXPECT_EQ(d->kind(), c.asked);
        }
        // Made after the display and so destroyed before it: the display outlives the engine it is
        // attached to.
        engine::Engine engine;
        d->attach(engine);
        engine.frame(0.016f);
        EXPECT_EQ(engine::Screen::width(), c.w);
        EXPECT_EQ(engine::Screen::height(), c.h);
    }
}

} // namespace
