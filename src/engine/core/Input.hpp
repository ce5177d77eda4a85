#pragma once

#include "engine/core/Math.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class Key { Space, Enter, Escape, Up, Down, Left, Right, Tab, Backspace, F11, M, P, Count };

/// The kind of device a player last gave input with: the mouse, keyboard or touch screen, or a game
/// controller. Hints on screen follow it; gameplay never reads it.
enum class InputDevice { KeyboardMouse, Controller };

/// A game controller's buttons that the game uses. Each stands for a key, so menus, gameplay and scripts
/// read a controller as the keyboard: A is Space (press, thrust), B is Escape (back), Start is P (pause),
/// the d-pad the arrows, the right trigger Space.
enum class PadButton { A, B, Start, Up, Down, Left, Right, RightTrigger };

/// The key a controller button stands for.
Key keyOfPad(PadButton button);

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
    /// Carried from frame to frame until another kind of device is used.
    InputDevice lastDevice = InputDevice::KeyboardMouse;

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
///
/// The user interface sees input first: right after each snapshot the engine runs the UI step (installed by
/// the event system), which marks what it used with the `take` functions and says whether gameplay may see
/// the rest at all (not while a screen other than the in-run overlay is on top). The static getters that
/// gameplay reads leave out what was taken and see nothing while gameplay is blocked; the `free` member
/// functions leave out what was taken only (a screen's own tap-to-continue control reads them); the other
/// member functions and `current()` give the raw state the widgets read.
/// A taken mouse button, key or finger stays taken until it is let go, so gameplay never sees half a press
/// (a held thrust after a button's Enter, the release of a click on a dialog).
class Input {
public:
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static bool getKey(Key k);
    static bool getKeyDown(Key k);
    static bool getKeyUp(Key k);
    static bool touchSupported();
    /// Fingers on the screen that the user interface has not taken.
    static int touchCount();
    /// The i-th finger that the user interface has not taken.
    static Touch getTouch(int i);
    static Vec2 mousePosition();
    static float mouseWheel();
    /// What the player last used, for the hints that show which button to press.
    static InputDevice lastDevice();

    /// Takes the next frame's state from the source and works out what went down and up.
    void snapshot();
    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    const InputState& current() const { return current_; }
    /// The frame before's state.
    const InputState& previous() const { return previous_; }

    bool mouseDown(int b) const;
    bool mouseUp(int b) const;
    bool keyDown(Key k) const;
    bool keyUp(Key k) const;

    /// Sets the step that lets the user interface take its input (empty for none).
    void setUiStep(std::function<void()> step) { uiStep_ = std::move(step); }
    /// Runs the UI step; the engine calls it right after `snapshot`.
    void runUiStep();

    /// Hides a mouse button, key or finger from gameplay until it is released. Out-of-range buttons and
    /// fingers that are not down are ignored.
    void takeMouseButton(int b);
    void takeKey(Key k);
    void takeTouch(int fingerId);
    /// Hides this frame's wheel steps.
    void takeWheel() { wheelTaken_ = true; }
    /// Takes every button, key and finger that is down or went down this frame, and the wheel (an open
    /// modal).
    void takeAll();
    /// From the next frame on, takes what is still held then of what is held now, until it is let go: the
    /// screen on top changed, and a press belongs to the screen it began on. This frame still sees it as it
    /// was, so what a frame saw stays one picture.
    void takeHeldFromNextFrame() { takeHeldPending_ = true; }
    /// Gives gameplay back the buttons, keys and fingers held in `held` (a pause panel took them while it
    /// was open, and the press that began before the pause carries on after it).
    void giveBack(const InputState& held);
    /// Gives gameplay what `takeHeldFromNextFrame` took and is still held since: a press held on long after
    /// the screen it closed went away is the player's (a hold through the countdown is a hold to fly).
    void giveBackHeldOver();
    bool mouseTaken(int b) const;
    bool keyTaken(Key k) const;
    bool touchTaken(int fingerId) const;

    /// Whether gameplay sees nothing this frame (set by the UI step).
    void setGameplayBlocked(bool blocked) { gameplayBlocked_ = blocked; }
    bool gameplayBlocked() const { return gameplayBlocked_; }

    /// What is left once the user interface took its part, blocked or not.
    bool freeMouse(int b) const;
    bool freeMouseDown(int b) const;
    bool freeMouseUp(int b) const;
    bool freeKey(Key k) const;
    bool freeKeyDown(Key k) const;
    bool freeKeyUp(Key k) const;
    /// Fingers on the screen that the user interface has not taken.
    std::vector<Touch> freeTouches() const;

private:
    void releaseClaims();
    /// What `takeHeldFromNextFrame` asked: held in the last frame and still held.
    void takeHeldOver();
    /// Lets gameplay see again the buttons, keys and fingers held in `held`.
    void untake(const InputState& held);

    std::unique_ptr<InputSource> source_;
    InputState current_;
    InputState previous_;
    std::function<void()> uiStep_;
    std::array<bool, 3> mouseTaken_{};
    std::array<bool, static_cast<int>(Key::Count)> keyTaken_{};
    std::vector<int> touchesTaken_;
    bool wheelTaken_ = false;
    bool gameplayBlocked_ = false;
    bool takeHeldPending_ = false;
    /// What `takeHeldOver` took and is still held.
    InputState heldOver_;
};

} // namespace engine
