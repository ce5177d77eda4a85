#pragma once

#include "engine/core/Input.hpp"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class Display;
class Engine;

/// Input from SDL events: mouse, keys, wheel, touch fingers and game controllers. Also acts on the window:
/// closing it quits the engine, losing and regaining focus pauses and resumes the application, F11 toggles
/// fullscreen. With an `inner` source (a bot, a script) the events still run the window but the inner source
/// decides the input.
///
/// Controllers (SDL's GameController with its built-in mapping database, plugged in at any time) stand for
/// keys: A and the right trigger for Space (a press, in menus and in flight), B for Escape, Start for P, the
/// d-pad and the left stick for the arrows. A key counts as held while the keyboard or a controller holds it.
/// A pressed controller button or a stick or trigger pushed past the threshold make the controller the last
/// device used; a key, a mouse button, motion or wheel, or a finger make it the keyboard and mouse again.
class SdlInput : public InputSource {
public:
    SdlInput(Engine& engine, Display* display, std::unique_ptr<InputSource> inner = nullptr);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    void poll(InputState& next) override;

    /// Stick and trigger travel (of 32767) past which they count as pressed.
    static constexpr int kAxisThreshold = 16000;

    /// Turns one event into input state; public so tests can feed events without a window.
    void handle(const SDL_Event& e, InputState& next);
    static bool mapKey(SDL_Keycode code, Key& key);

private:
    /// Which controller inputs hold a key: a button, a stick or trigger.
    enum PadInput : std::uint8_t { kPadButton = 1, kPadAxis = 2 };

    int touchIndex(SDL_FingerID finger);
    void handleWindow(const SDL_Event& e);
    void handleKey(const SDL_Event& e, InputState& next);
    static void handleMouse(const SDL_Event& e, InputState& next);
    void handleTouch(const SDL_Event& e, InputState& next);
    void handleController(const SDL_Event& e, InputState& next);
    void padKey(InputState& next, Key key, PadInput input, bool held);
    /// Brings a key's held state to what the keyboard and the controllers hold, noting a press or release.
    void refreshKey(InputState& next, Key key);

    Engine& engine_;
    Display* display_;
    std::unique_ptr<InputSource> inner_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 0;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::array<bool, static_cast<int>(Key::Count)> keyboard_{};
    std::array<std::uint8_t, static_cast<int>(Key::Count)> pad_{};
    bool padSubsystem_ = false;
};

} // namespace engine
