#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// The launch ramp (a chain named "ramp") and the back wall tagged "backSiena", under `parent`.
/// Returns the ramp object.
engine::GameObject& buildLaunchSite(engine::GameObject& parent);

/// The trail of `hero` under `parent`: a band through the dirt from under the ramp that stretches to the
/// hero as it flies (`game::ScaleX`), so the ground shows how far it has come; none until the hero is past
/// the middle of the ramp.
engine::GameObject& buildTrail(engine::GameObject& parent, engine::GameObject& hero);

} // namespace scenes
