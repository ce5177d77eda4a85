#pragma once

#include "engine/core/Input.hpp"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class Display;
class Engine;

/// Input from SDL events: mouse, keys, wheel and touch fingers. Also acts on the window: closing it quits the
/// engine, losing and regaining focus pauses and resumes the application, F11 toggles fullscreen. With an
/// `inner` source (a bot, a script) the events still run the window but the inner source decides the input.
class SdlInput : public InputSource {
public:
    SdlInput(Engine& engine, Display* display, std::unique_ptr<InputSource> inner = nullptr);
    void poll(InputState& next) override;

    /// Turns one event into input state; public so tests can feed events without a window.
    void handle(const SDL_Event& e, InputState& next);
    static bool mapKey(SDL_Keycode code, Key& key);

private:
    int touchIndex(SDL_FingerID finger);

    Engine& engine_;
    Display* display_;
    std::unique_ptr<InputSource> inner_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 0;
};

} // namespace engine
