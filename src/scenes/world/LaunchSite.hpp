#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// The launch ramp (a chain named "ramp") and the back wall tagged "backSiena", under `parent`.
/// Returns the ramp object.
engine::GameObject& buildLaunchSite(engine::GameObject& parent);

} // namespace scenes
