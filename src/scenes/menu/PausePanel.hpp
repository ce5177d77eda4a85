#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class PauseControl;
class RunStage;
} // namespace game

namespace scenes {

/// The pause panel on a canvas of its own over everything else, with the `PauseControl` that opens it
/// during a jump of `stage`: Resume (selected, and Back), Restart and Menu. Escape and B on the in-run HUD
/// pause the jump.
game::PauseControl& buildPausePanel(engine::Engine& engine, game::RunStage& stage);

/// Makes Escape and B on `screen` (a panel of the jump, the challenges or the turn) pause the jump.
void pauseOnBack(engine::GameObject& screen, game::PauseControl& control);

} // namespace scenes
