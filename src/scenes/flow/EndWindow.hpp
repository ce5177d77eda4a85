#pragma once

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {
class UpdateEnd;
}

namespace scenes {

/// The single-player end window: the distance big with a best-jump badge, the other seven results in a
/// row, the three challenges as cards with their status and a "PAID" mark, and a tap hint.
struct EndWindow {
    engine::Ref<engine::GameObject> root;
    /// Its `ch` is left for the scene to set (the same tables as the challenge panel's).
    engine::Ref<game::UpdateEnd> end;
};

/// Builds the window, hidden, under the canvas `parent`.
EndWindow buildEndWindow(engine::GameObject& parent);

} // namespace scenes
