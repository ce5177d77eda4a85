/*
 * Keeps this frame's and last frame's device state side by side, finds presses and releases by
 * comparing them, and hides from gameplay what the user interface has claimed. Each frame starts
 * with snapshot(), which shifts the states, polls the source and drops claims whose input was let
 * go. The UI step has to come after it, since snapshot() clears the gameplay block that the step
 * may set. The static getters then read the current engine's Input through both filters, apart
 * from pointer position, touch support and last device.
 */
#include "engine/core/Input.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

namespace {
const Input& in() {
    return Engine::current().input();
}
bool validButton(int b) {
    return b >= 0 && b < 3;
}
int idx(Key k) {
    return static_cast<int>(k);
}
} // namespace

Key keyOfPad(PadButton button) {
    switch (button) {
    case PadButton::A:
    case PadButton::RightTrigger:
        return Key::Space;
    case PadButton::B:
        return Key::Escape;
    case PadButton::Start:
        return Key::P;
    case PadButton::Up:
        return Key::Up;
    case PadButton::Down:
        return Key::Down;
    case PadButton::Left:
        return Key::Left;
    case PadButton::Right:
        return Key::Right;
    }
    // A value outside the enumerators ends here. Key::Count is one past the last valid index of
    // the key arrays, so check for it before indexing.
    return Key::Count;
}

void ScriptedInput::poll(InputState& next) {
    if (script_) script_(frame_, state_);
    ++frame_;
    next = state_;
    // Just the one-frame flags and the wheel are reset. Held states and touches stay until the
    // owner changes them, so a touch marked Ended is reported again until it is removed.
    state_.mousePressed = {};
    state_.mouseReleased = {};
    state_.keyPressed = {};
    state_.keyReleased = {};
    state_.wheel = 0.0f;
}

void Input::snapshot() {
    // Must come before the poll: edges and the ending of claims both rely on this copy. Without a
    // source the held state carries over unchanged, so no new press or release appears.
    previous_ = current_;
    InputState next = current_;
    next.mousePressed = {};
    next.mouseReleased = {};
    next.keyPressed = {};
    next.keyReleased = {};
    next.wheel = 0.0f;
    if (source_) source_->poll(next);
    current_ = std::move(next);
    releaseClaims();
    if (takeHeldPending_) {
        takeHeldPending_ = false;
        takeHeldOver();
    }
    // The UI step says again whether gameplay may see this frame.
    gameplayBlocked_ = false;
}

void Input::releaseClaims() {
    // A claim ends once its button, key or finger was up for a whole frame: the release itself stays hidden.
    for (int b = 0; b < 3; ++b) {
        // Held in frame 5 and up in frame 6: the snapshot of frame 6 still finds it held in
        // previous_ and keeps the claim, so the release is hidden. The snapshot of frame 7 finds
        // it up and ends the claim.
        if (!previous_.mouseHeld[b]) mouseTaken_[b] = heldOver_.mouseHeld[b] = false;
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (!previous_.keyHeld[k]) keyTaken_[k] = heldOver_.keyHeld[k] = false;
    }
    std::erase_if(touchesTaken_, [this](int id) {
        return std::none_of(previous_.touches.begin(), previous_.touches.end(), [id](const Touch& t) {
            return t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
    });
    // Runs after the trimming above, because it keeps just the fingers that still have a claim.
    std::erase_if(heldOver_.touches, [this](const Touch& t) { return !touchTaken(t.fingerId); });
    wheelTaken_ = false;
}

void Input::takeHeldOver() {
    for (int b = 0; b < 3; ++b) {
        // Needs the button held in both frames, so a press that begins in this frame is not
        // claimed here.
        if (previous_.mouseHeld[b] && current_.mouseHeld[b]) mouseTaken_[b] = heldOver_.mouseHeld[b] = true;
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (previous_.keyHeld[k] && current_.keyHeld[k]) keyTaken_[k] = heldOver_.keyHeld[k] = true;
    }
    for (const Touch& t : previous_.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        takeTouch(t.fingerId);
        if (touchTaken(t.fingerId)) heldOver_.touches.push_back(t);
    }
}

void Input::giveBackHeldOver() {
    const InputState held = std::move(heldOver_);
    // Moving copies the fixed-size arrays rather than emptying them, so the record needs this
    // explicit reset.
    heldOver_ = {};
    untake(held);
}

void Input::untake(const InputState& held) {
    for (int b = 0; b < 3; ++b) {
        if (held.mouseHeld[b]) mouseTaken_[b] = false;
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (held.keyHeld[k]) keyTaken_[k] = false;
    }
    std::erase_if(touchesTaken_, [&](int id) {
        return std::any_of(held.touches.begin(), held.touches.end(),
                           [id](const Touch& t) { return t.fingerId == id; });
    });
}

void Input::runUiStep() {
    // A copy: the step may switch the event system off, which replaces the step while it runs.
    std::function<void()> step = uiStep_;
    if (step) step();
}

void Input::takeMouseButton(int b) {
    if (validButton(b)) mouseTaken_[b] = true;
}

void Input::takeKey(Key k) {
    if (k != Key::Count) keyTaken_[idx(k)] = true;
}

void Input::takeTouch(int fingerId) {
    bool down = std::any_of(current_.touches.begin(), current_.touches.end(),
                            [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // A finger is listed once at most. One in its Ended phase can still be claimed, which hides
    // its end from gameplay.
    if (down && !touchTaken(fingerId)) touchesTaken_.push_back(fingerId);
}

void Input::takeAll() {
    for (int b = 0; b < 3; ++b) {
        // The flags matter for a click that starts and finishes inside one frame, when held is
        // already false.
        if (current_.mouseHeld[b] || current_.mousePressed[b] || current_.mouseReleased[b])
            takeMouseButton(b);
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (current_.keyHeld[k] || current_.keyPressed[k] || current_.keyReleased[k]) keyTaken_[k] = true;
    }
    for (const Touch& t : current_.touches) takeTouch(t.fingerId);
    wheelTaken_ = true;
}

void Input::giveBack(const InputState& held) {
    // The pause panel that just closed asked to take what is held: what it gives back stays the player's.
    takeHeldPending_ = false;
    untake(held);
}

bool Input::mouseTaken(int b) const {
    return validButton(b) && mouseTaken_[b];
}

bool Input::keyTaken(Key k) const {
    return k != Key::Count && keyTaken_[idx(k)];
}

bool Input::touchTaken(int fingerId) const {
    return std::find(touchesTaken_.begin(), touchesTaken_.end(), fingerId) != touchesTaken_.end();
}

std::vector<Touch> Input::freeTouches() const {
    std::vector<Touch> out;
    for (const Touch& t : current_.touches) {
        // Order is kept but indexes close up: with fingers 4, 7 and 9 down and 7 taken, index 1 is
        // finger 9.
        if (!touchTaken(t.fingerId)) out.push_back(t);
    }
    return out;
}

bool Input::mouseDown(int b) const {
    // For a click inside one frame the source sets both flags while held is false in both frames,
    // so mouseDown and mouseUp are both true.
    return validButton(b) && (current_.mousePressed[b] || (current_.mouseHeld[b] && !previous_.mouseHeld[b]));
}
bool Input::mouseUp(int b) const {
    return validButton(b) &&
           (current_.mouseReleased[b] || (!current_.mouseHeld[b] && previous_.mouseHeld[b]));
}
bool Input::keyDown(Key k) const {
    // k must be a real key here: Key::Count is not tested for, as it is in keyTaken.
    return current_.keyPressed[idx(k)] || (current_.keyHeld[idx(k)] && !previous_.keyHeld[idx(k)]);
}
bool Input::keyUp(Key k) const {
    return current_.keyReleased[idx(k)] || (!current_.keyHeld[idx(k)] && previous_.keyHeld[idx(k)]);
}

bool Input::freeMouse(int b) const {
    return validButton(b) && current_.mouseHeld[b] && !mouseTaken(b);
}
bool Input::freeMouseDown(int b) const {
    return mouseDown(b) && !mouseTaken(b);
}
bool Input::freeMouseUp(int b) const {
    return mouseUp(b) && !mouseTaken(b);
}
bool Input::freeKey(Key k) const {
    return current_.keyHeld[idx(k)] && !keyTaken(k);
}
bool Input::freeKeyDown(Key k) const {
    return keyDown(k) && !keyTaken(k);
}
bool Input::freeKeyUp(Key k) const {
    return keyUp(k) && !keyTaken(k);
}

bool Input::getMouseButton(int b) {
    return !in().gameplayBlocked_ && in().freeMouse(b);
}
bool Input::getMouseButtonDown(int b) {
    return !in().gameplayBlocked_ && in().freeMouseDown(b);
}
bool Input::getMouseButtonUp(int b) {
    return !in().gameplayBlocked_ && in().freeMouseUp(b);
}
bool Input::getKey(Key k) {
    return !in().gameplayBlocked_ && in().freeKey(k);
}
bool Input::getKeyDown(Key k) {
    return !in().gameplayBlocked_ && in().freeKeyDown(k);
}
bool Input::getKeyUp(Key k) {
    return !in().gameplayBlocked_ && in().freeKeyUp(k);
}
bool Input::touchSupported() {
    return in().current_.touchSupported;
}
int Input::touchCount() {
    return in().gameplayBlocked_ ? 0 : static_cast<int>(in().freeTouches().size());
}
Touch Input::getTouch(int i) {
    if (in().gameplayBlocked_) return {};
    const std::vector<Touch> t = in().freeTouches();
    // Out of range gives a default Touch, with finger 0 and phase Began, which looks like a real
    // one; bound i by touchCount() first.
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : Touch{};
}
Vec2 Input::mousePosition() {
    return in().current_.pointer;
}
float Input::mouseWheel() {
    return in().wheelTaken_ || in().gameplayBlocked_ ? 0.0f : in().current_.wheel;
}
InputDevice Input::lastDevice() {
    return in().current_.lastDevice;
}

} // namespace engine
