#pragma once

#include "engine/core/Math.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class Key { Space, Enter, Escape, Up, Down, Left, Right, Tab, Backspace, F11, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{}; ///< pixels, origin top-left
    TouchPhase phase = TouchPhase::Began;
};

/// What the devices say for one frame. Sources fill `held` states; the `pressed`/`released` flags catch a
/// press and release that both happened within the frame.
struct InputState {
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mousePressed{};
    std::array<bool, 3> mouseReleased{};
    std::array<bool, static_cast<int>(Key::Count)> keyHeld{};
    std::array<bool, static_cast<int>(Key::Count)> keyPressed{};
    std::array<bool, static_cast<int>(Key::Count)> keyReleased{};
    Vec2 pointer{};     ///< pixels, origin top-left
    float wheel = 0.0f; ///< wheel steps this frame, positive away from the user
    bool touchSupported = false;
    std::vector<Touch> touches;

    bool& key(Key k) { return keyHeld[static_cast<int>(k)]; }
};

/// Where input comes from: SDL events, a script, or a bot.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Fills `next` for the frame about to run; `next` starts as a copy of the previous frame's held state
    /// with the per-frame flags cleared.
    virtual void poll(InputState& next) = 0;
};

/// Input for tests and bots: whatever the owner writes into `state()` (or the per-frame callback sets) is
/// what the next frame sees.
class ScriptedInput : public InputSource {
public:
    using Script = std::function<void(long frame, InputState& state)>;
    explicit ScriptedInput(Script script = {}) : script_(std::move(script)) {}
    void poll(InputState& next) override;
    InputState& state() { return state_; }

private:
    Script script_;
    InputState state_;
    long frame_ = 0;
};

/// Per-frame input snapshot, read by game code through the static functions.
class Input {
public:
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static bool getKey(Key k);
    static bool getKeyDown(Key k);
    static bool getKeyUp(Key k);
    static bool touchSupported();
    static int touchCount();
    static Touch getTouch(int i);
    static Vec2 mousePosition();
    static float mouseWheel();

    /// Takes the next frame's state from the source and works out what went down and up.
    void snapshot();
    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    const InputState& current() const { return current_; }

    bool mouseDown(int b) const;
    bool mouseUp(int b) const;
    bool keyDown(Key k) const;
    bool keyUp(Key k) const;

private:
    std::unique_ptr<InputSource> source_;
    InputState current_;
    InputState previous_;
};

} // namespace engine
