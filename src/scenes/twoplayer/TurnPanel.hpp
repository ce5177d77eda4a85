#pragma once

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {
class PlayMulti;
class TurnText;
} // namespace game

namespace scenes {

/// The two-player turn panel: whose turn, which jump, the rules before the first jump, and a tap hint.
struct TurnPanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<game::TurnText> texts;
    /// Its `counter` is left for the scene to set.
    engine::Ref<game::PlayMulti> play;
};

/// Builds the panel, hidden, under the canvas `parent`.
TurnPanel buildTurnPanel(engine::GameObject& parent);

} // namespace scenes
