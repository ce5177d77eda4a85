#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A blinking "TAP OR PRESS SPACE TO <what>" line along the bottom of `window`, or "PRESS (A) TO <what>"
/// once a controller was used, on a child named "tap"; returns that child, where a continue control may go.
engine::GameObject& tapHint(engine::GameObject& window, const char* what);

} // namespace scenes
