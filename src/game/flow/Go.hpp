// The play button that starts a run.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// The play button of the hero selection screen: starts the run in the mode the mode button chose, with
/// the profile's hero. Every field is scene data.
class Go : public engine::Component {
public:
    /// The challenge panel, opened in single-player mode.
    engine::Ref<engine::GameObject> challenge;
    /// The run's world (with its `RunStage`).
    engine::Ref<engine::GameObject> scene;
    /// The two-player turn panel.
    engine::Ref<engine::GameObject> multiplayer;

    /// Click, closes the button's screen and starts the run (`startRun`) with the profile's hero and its
    /// powerups, then reports "Go:Single", "Go:Trial" or "Go:Marathon".
    void go();
};

} // namespace game
