#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A blinking "TAP OR PRESS SPACE TO ..." line along the bottom of `window`, on a child named "tap";
/// returns that child, where a continue control may go.
engine::GameObject& tapHint(engine::GameObject& window, const char* caption);

} // namespace scenes
