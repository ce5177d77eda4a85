#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The play button of the hero selection screen: starts the run in the mode the mode button chose, with
/// the profile's hero. Every field is scene data.
class Go : public engine::Component {
public:
    /// The challenge panel, opened in single-player mode.
    engine::Ref<engine::GameObject> challenge;
    /// The run's world.
    engine::Ref<engine::GameObject> scene;
    /// One hero object per kind 0..3.
    engine::Ref<engine::GameObject> giraffe;
    engine::Ref<engine::GameObject> rhino;
    engine::Ref<engine::GameObject> pug;
    engine::Ref<engine::GameObject> croco;
    engine::Ref<engine::GameObject> ground;
    /// Shown together with the ground.
    engine::Ref<engine::GameObject> marker;
    /// The in-run background root with its scrolling layers.
    engine::Ref<engine::GameObject> fonas;
    /// The in-run HUD.
    engine::Ref<engine::GameObject> ingame;
    /// The run state with the coin spawners.
    engine::Ref<engine::GameObject> scoreManager;
    /// The two-player turn panel.
    engine::Ref<engine::GameObject> multiplayer;

    /// Click, hides the button's screen, shows the world and the chosen hero, has the camera and the
    /// backgrounds follow, counts the game. Two-player: fixed camera coefficients, the HUD and the turn
    /// panel, no coins, no save. Single player: the challenge panel, the bought powerups moved into the run
    /// and used up, the camera coefficients by stronger thrust, the save.
    void go();
};

} // namespace game
