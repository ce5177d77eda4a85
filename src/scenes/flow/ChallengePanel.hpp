#pragma once

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {
class PlaySingle;
class setupChallenge;
} // namespace game

namespace scenes {

/// The panel that opens with a single-player run: the three challenges as cards and a tap hint.
struct ChallengePanel {
    engine::Ref<engine::GameObject> root;
    /// Its `ch` is left for the scene to set (the same tables as the end window's).
    engine::Ref<game::setupChallenge> setup;
    /// Its `ingame` and `cnt` are left for the scene to set.
    engine::Ref<game::PlaySingle> play;
};

/// Builds the panel, hidden, under the canvas `parent`.
ChallengePanel buildChallengePanel(engine::GameObject& parent);

} // namespace scenes
