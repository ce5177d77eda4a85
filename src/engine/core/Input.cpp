#include "engine/core/Input.hpp"

#include "engine/core/Engine.hpp"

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

void ScriptedInput::poll(InputState& next) {
    if (script_) script_(frame_, state_);
    ++frame_;
    next = state_;
    state_.mousePressed = {};
    state_.mouseReleased = {};
    state_.keyPressed = {};
    state_.keyReleased = {};
    state_.wheel = 0.0f;
}

void Input::snapshot() {
    previous_ = current_;
    InputState next = current_;
    next.mousePressed = {};
    next.mouseReleased = {};
    next.keyPressed = {};
    next.keyReleased = {};
    next.wheel = 0.0f;
    if (source_) source_->poll(next);
    current_ = std::move(next);
}

bool Input::mouseDown(int b) const {
    return validButton(b) && (current_.mousePressed[b] || (current_.mouseHeld[b] && !previous_.mouseHeld[b]));
}
bool Input::mouseUp(int b) const {
    return validButton(b) &&
           (current_.mouseReleased[b] || (!current_.mouseHeld[b] && previous_.mouseHeld[b]));
}
bool Input::keyDown(Key k) const {
    return current_.keyPressed[idx(k)] || (current_.keyHeld[idx(k)] && !previous_.keyHeld[idx(k)]);
}
bool Input::keyUp(Key k) const {
    return current_.keyReleased[idx(k)] || (!current_.keyHeld[idx(k)] && previous_.keyHeld[idx(k)]);
}

bool Input::getMouseButton(int b) {
    return validButton(b) && in().current_.mouseHeld[b];
}
bool Input::getMouseButtonDown(int b) {
    return in().mouseDown(b);
}
bool Input::getMouseButtonUp(int b) {
    return in().mouseUp(b);
}
bool Input::getKey(Key k) {
    return in().current_.keyHeld[idx(k)];
}
bool Input::getKeyDown(Key k) {
    return in().keyDown(k);
}
bool Input::getKeyUp(Key k) {
    return in().keyUp(k);
}
bool Input::touchSupported() {
    return in().current_.touchSupported;
}
int Input::touchCount() {
    return static_cast<int>(in().current_.touches.size());
}
Touch Input::getTouch(int i) {
    const auto& t = in().current_.touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : Touch{};
}
Vec2 Input::mousePosition() {
    return in().current_.pointer;
}
float Input::mouseWheel() {
    return in().current_.wheel;
}

} // namespace engine
