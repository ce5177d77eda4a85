#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// Builds the boot scene (index 0): the ad start-up, which opens the game scene when it is done.
void buildBootScene(engine::Engine& engine);

} // namespace scenes
