#include "scenes/BootLoader.hpp"

#include "engine/core/Engine.hpp"
#include "scenes/GameScene.hpp"

namespace scenes {

void BootLoader::start() {
    engine().loadScene(kGameScene);
}

void buildBootScene(engine::Engine& engine) {
    engine.createObject("Boot").addComponent<BootLoader>();
}

} // namespace scenes
