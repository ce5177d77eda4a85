/*
 * Gives the boot scene a single object, carrying the AdsInit component.
 */
#include "scenes/BootLoader.hpp"

#include "ads/AdsInit.hpp"
#include "engine/core/Engine.hpp"

namespace scenes {

void buildBootScene(engine::Engine& engine) {
    engine.createObject("AdsInit").addComponent<game::AdsInit>();
}

} // namespace scenes
