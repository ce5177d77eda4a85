/*
 * Remembers in holding_ whether awake found the game running, so that onDestroy undoes the pause
 * and effects hold only if awake made them.
 */
#include "platform/HouseAdPause.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"

namespace platform {

void HouseAdPause::awake() {
    holding_ = !engine().paused();
    if (!holding_) return;
    engine().setPaused(true);
    engine::Mixer::active().holdEffects(true);
}

void HouseAdPause::onDestroy() {
    if (!holding_) return;
    engine::Mixer::active().holdEffects(false);
    engine().setPaused(false);
}

} // namespace platform
