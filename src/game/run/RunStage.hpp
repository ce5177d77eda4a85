#pragma once

#include "engine/core/Component.hpp"
#include "game/tables/HeroTraits.hpp"

#include <array>

namespace engine {
class Rigidbody2D;
} // namespace engine

namespace game {

class CameraFollow;
class Energy;
class GiraffeControl;
class counter;

/// On the run's world root: where the scene put the pieces of a jump, for the run start, the bot and the
/// headless runner.
class RunStage : public engine::Component {
public:
    /// One rig and its main body per hero kind 0..3.
    std::array<engine::Ref<engine::GameObject>, kHeroCount> rigs;
    std::array<engine::Ref<engine::Rigidbody2D>, kHeroCount> bodies;
    engine::Ref<CameraFollow> follow;
    /// The run-state object tagged "ScoreM": the run record and the spawners; first active at the run start.
    engine::Ref<engine::GameObject> scoreManager;
    /// The in-run background root, tagged "Fonas".
    engine::Ref<engine::GameObject> fonas;
    /// The in-run HUD, its energy bar and countdown, and the end manager the controller shows.
    engine::Ref<engine::GameObject> ingame;
    engine::Ref<Energy> bar;
    engine::Ref<counter> countdown;
    engine::Ref<engine::GameObject> endManager;
    /// The end-of-run transition on the end manager, when the run goes on to the end windows.
    engine::Ref<engine::Component> endTransition;

    /// The main body of the hero being flown (the one the camera follows), or null.
    engine::Rigidbody2D* hero() const;
    /// The kind of the hero being flown (0 when none is).
    int heroKind() const;
    GiraffeControl* controller() const;
    /// The hero controller has run and declared the jump over, and no next jump has begun.
    bool jumpOver() const;
    /// The end-of-run transition after a jump is still zooming in.
    bool transitionRunning() const;

    /// The stage of the running game scene, or null.
    static RunStage* find(engine::Engine& engine);

private:
    mutable engine::Ref<GiraffeControl> controller_;
    mutable engine::Ref<engine::Rigidbody2D> controllerOf_;
};

} // namespace game
