/*
 * Translates SDL events into the engine's per-frame input state. Poll first ages the touches left
 * from the last frame, then drains the SDL queue through handle, which sorts events by type into
 * window, keyboard, mouse, touch and controller handlers. Keyboard and controller holds are stored
 * apart and merged per key, so either can keep a key down. Quit and focus events act on the engine
 * directly instead of going into the input state.
 */
#include "engine/display/SdlInput.hpp"

#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/render/Screen.hpp"

#include <algorithm>

namespace engine {

// The display may be null, in which case F11 is still recorded as a key but toggles nothing. The
// inner source is optional too; when present it is polled after SDL's events.
SdlInput::SdlInput(Engine& engine, Display* display, std::unique_ptr<InputSource> inner)
    : engine_(engine), display_(display), inner_(std::move(inner)) {
    // Controllers already plugged in arrive as device-added events, like later ones.
    padSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInput::~SdlInput() {
    // Controllers are closed while their subsystem is still up. It is shut down only if the
    // constructor managed to start it, which keeps SDL's count of users balanced.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (padSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Recomputes one key from both sources and records a press or release only when the merged result
// changes. With Left held on the keyboard and on the stick, letting go of the keyboard key gives
// no release; letting go of the stick afterwards does.
void SdlInput::refreshKey(InputState& next, Key key) {
    const auto k = static_cast<std::size_t>(key);
    const bool held = keyboard_[k] || pad_[k] != 0;
    if (held == next.keyHeld[k]) return;
    next.keyHeld[k] = held;
    (held ? next.keyPressed : next.keyReleased)[k] = true;
}

// Holds one bit per kind of controller input, button or axis, so the d-pad and the stick can hold
// the same key independently. If both hold Left, centring the stick clears just the axis bit and
// the key stays held.
void SdlInput::padKey(InputState& next, Key key, PadInput input, bool held) {
    auto& bits = pad_[static_cast<std::size_t>(key)];
    bits = static_cast<std::uint8_t>(held ? bits | input : bits & ~input);
    refreshKey(next, key);
}

namespace {
struct SdlPadButton {
    SDL_GameControllerButton sdl;
    PadButton button;
};
// The right trigger is missing here because SDL reports it as an axis; handleController maps it
// there.
constexpr SdlPadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},           {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},   {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};
} // namespace

void SdlInput::handleController(const SDL_Event& e, InputState& next) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // An added event carries a device index, whereas a removed event carries an instance id.
        // The map is keyed by instance id so that removal can find the controller to close.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
        }
        // Whatever it held is let go; with no controller left, the hints go back to the keyboard's.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            pad_[static_cast<std::size_t>(k)] = 0;
            refreshKey(next, static_cast<Key>(k));
        }
        if (pads_.empty()) next.lastDevice = InputDevice::KeyboardMouse;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        // A release does not count as using the controller, so letting go of a button leaves the
        // last device as it was.
        if (down) next.lastDevice = InputDevice::Controller;
        for (const SdlPadButton& b : kPadButtons) {
            if (e.cbutton.button == b.sdl) padKey(next, keyOfPad(b.button), kPadButton, down);
        }
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const int v = e.caxis.value;
        // A stick resting near its centre drifts a little; only a real push counts as using the controller.
        if (v > kAxisThreshold || v < -kAxisThreshold) next.lastDevice = InputDevice::Controller;
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            padKey(next, keyOfPad(PadButton::RightTrigger), kPadAxis, v > kAxisThreshold);
            break;
        case SDL_CONTROLLER_AXIS_LEFTX:
            // Both directions are updated on each motion event. A stick swung straight from left
            // to right releases Left and presses Right at once, and one back at 0 releases both.
            padKey(next, Key::Left, kPadAxis, v < -kAxisThreshold);
            padKey(next, Key::Right, kPadAxis, v > kAxisThreshold);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY: // y grows downwards
            padKey(next, Key::Up, kPadAxis, v < -kAxisThreshold);
            padKey(next, Key::Down, kPadAxis, v > kAxisThreshold);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

// Returns false for a key the engine does not use and leaves the output untouched, so callers must
// check the result before reading it.
bool SdlInput::mapKey(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = Key::Enter;
        return true;
    case SDLK_ESCAPE:
        key = Key::Escape;
        return true;
    case SDLK_UP:
        key = Key::Up;
        return true;
    case SDLK_DOWN:
        key = Key::Down;
        return true;
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_TAB:
        key = Key::Tab;
        return true;
    case SDLK_BACKSPACE:
        key = Key::Backspace;
        return true;
    case SDLK_F11:
        key = Key::F11;
        return true;
    case SDLK_m:
        key = Key::M;
        return true;
    case SDLK_p:
        key = Key::P;
        return true;
    default:
        return false;
    }
}

// Gives each SDL finger a small number that lasts until it lifts. Two fingers get 0 and 1; if the
// first lifts and another lands while the second stays down, the newcomer gets 2. Numbering starts
// again at 0 once poll finds no finger down.
int SdlInput::touchIndex(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    return fingers_[finger] = nextFinger_++;
}

namespace {
// Buttons other than these three give -1, which handleMouse takes as a sign to ignore the event.
int mouseIndex(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}

// Where the window's pixels are not the drawing's (a page on a phone's dense screen), the pointer is scaled
// to the drawing's.
Vec2 pointerAt(Uint32 windowId, int x, int y) {
    // The sizes stay 0 when the window cannot be found, and the scale is then 1. Otherwise, in a
    // window 400 wide with a drawing 1200 wide, x 100 becomes 300.
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    const float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
    return Vec2{static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window, so 0.5 across a drawing 1280 wide is 640.
Vec2 fingerAt(float x, float y) {
    return Vec2{x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
}
} // namespace

void SdlInput::handle(const SDL_Event& e, InputState& next) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_WINDOWEVENT:
        handleWindow(e);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(e, next);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        handleMouse(e, next);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleTouch(e, next);
        break;
    default:
        // Event types not listed above end up here as well; handleController ignores those it does
        // not know.
        handleController(e, next);
        break;
    }
}

void SdlInput::handleWindow(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        engine_.quit();
        return;
    }
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.applicationPause(true);
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.applicationPause(false);
}

void SdlInput::handleKey(const SDL_Event& e, InputState& next) {
    const bool down = e.type == SDL_KEYDOWN;
    if (down) {
        // The system's auto-repeat sends further key-down events while a key is held; they are
        // neither new presses nor new toggles of fullscreen.
        if (e.key.repeat) return;
        next.lastDevice = InputDevice::KeyboardMouse;
    }
    Key k;
    if (!mapKey(e.key.keysym.sym, k)) return;
    // Must be stored before refreshKey, which reads it to work out the merged state.
    keyboard_[static_cast<std::size_t>(k)] = down;
    refreshKey(next, k);
    // Acts on the press alone, since toggling on the release too would undo it.
    if (down && k == Key::F11 && display_) display_->toggleFullscreen();
}

void SdlInput::handleMouse(const SDL_Event& e, InputState& next) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int b = mouseIndex(e.button.button);
        if (b < 0) break;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down) next.lastDevice = InputDevice::KeyboardMouse;
        // A click that starts and ends within one poll leaves the button not held, yet sets both
        // the pressed and the released flag, so it is not lost.
        next.mouseHeld[b] = down;
        (down ? next.mousePressed : next.mouseReleased)[b] = true;
        next.pointer = pointerAt(e.button.windowID, e.button.x, e.button.y);
        break;
    }
    case SDL_MOUSEMOTION:
        next.lastDevice = InputDevice::KeyboardMouse;
        next.pointer = pointerAt(e.motion.windowID, e.motion.x, e.motion.y);
        break;
    default: { // the wheel
        next.lastDevice = InputDevice::KeyboardMouse;
        float y = e.wheel.preciseY;
        // Several wheel events in one poll add up. With flipped scrolling SDL reports the opposite
        // sign, so it is turned back here.
        next.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y;
        break;
    }
    }
}

void SdlInput::handleTouch(const SDL_Event& e, InputState& next) {
    if (e.type == SDL_FINGERDOWN) {
        next.lastDevice = InputDevice::KeyboardMouse;
        next.touches.push_back(
            {touchIndex(e.tfinger.fingerId), fingerAt(e.tfinger.x, e.tfinger.y), TouchPhase::Began});
        return;
    }
    int id = touchIndex(e.tfinger.fingerId);
    auto it = std::find_if(next.touches.begin(), next.touches.end(),
                           [id](const Touch& t) { return t.fingerId == id; });
    if (it == next.touches.end()) return;
    it->position = fingerAt(e.tfinger.x, e.tfinger.y);
    if (e.type == SDL_FINGERUP) {
        it->phase = TouchPhase::Ended;
        // Forgets the finger's number but leaves the touch in the list, so the game sees it as
        // Ended for this frame. The next poll removes it.
        fingers_.erase(e.tfinger.fingerId);
    } else if (it->phase != TouchPhase::Began) {
        // A finger that lands and moves within the same poll stays Began, so its start is not
        // hidden by the movement; its position is still updated.
        it->phase = TouchPhase::Moved;
    }
}

// Expects the state of the previous frame in next, because touches carry over from it. Touches are
// aged before the events are read; doing it afterwards would wipe out the phases just set.
void SdlInput::poll(InputState& next) {
    // Fingers that lifted last frame are gone; the rest hold still until an event says otherwise.
    std::erase_if(next.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : next.touches) t.phase = TouchPhase::Stationary;
    // Safe to restart only with no finger down, as a lower number could otherwise clash with one
    // still in use.
    if (fingers_.empty()) nextFinger_ = 0;
    next.touchSupported = SDL_GetNumTouchDevices() > 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, next);
    // Runs last, so the inner source works on a state that already holds this frame's SDL input.
    if (inner_) inner_->poll(next);
}

} // namespace engine
