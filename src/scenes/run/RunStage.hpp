#pragma once

#include "engine/core/Component.hpp"
#include "scenes/heroes/HeroTraits.hpp"
#include "scenes/hud/RunHud.hpp"

#include <array>

namespace engine {
class Rigidbody2D;
}

namespace game {
class CameraFollow;
class GiraffeControl;
class GroundStreamer;
} // namespace game

namespace scenes {

/// On the run's world root: where the scene put the pieces of a jump, for the direct start, the bot and the
/// headless runner.
class RunStage : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, kHeroCount> rigs;
    std::array<engine::Ref<engine::Rigidbody2D>, kHeroCount> bodies;
    engine::Ref<game::CameraFollow> follow;
    engine::Ref<game::GroundStreamer> ground;
    /// The run-state object tagged "ScoreM": the run record and the spawners; first active at the run start.
    engine::Ref<engine::GameObject> scoreManager;
    /// The in-run background root, tagged "Fonas".
    engine::Ref<engine::GameObject> fonas;
    RunHud hud;

    /// The main body of the hero being flown (the one the camera follows), or null.
    engine::Rigidbody2D* hero() const;
    game::GiraffeControl* controller() const;
    /// The hero controller has run and declared the jump over.
    bool jumpOver() const;

    /// The stage of the running game scene, or null.
    static RunStage* find(engine::Engine& engine);
};

} // namespace scenes
