#pragma once

#include "game/replay/Ghost.hpp"

namespace scenes {

/// The best jump's ghost under the run's `world`, hidden until a countdown begins: the `game::Ghost` with a
/// silhouette of each hero kind drawn behind the heroes, and its sign on the ground. `source` gives the
/// track for the flown hero.
game::Ghost& buildGhost(engine::GameObject& world, game::RunStage& stage, game::GroundStreamer& ground,
                        game::Ghost::TrackSource source);

} // namespace scenes
