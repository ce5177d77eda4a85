#pragma once

namespace engine {
class Engine;
}

namespace game {
class RunStage;
}

namespace scenes {

/// The pause panel on a canvas of its own over everything else, with the `PauseControl` that opens it
/// during a jump of `stage`: Resume (selected), Restart and Menu.
void buildPausePanel(engine::Engine& engine, game::RunStage& stage);

} // namespace scenes
