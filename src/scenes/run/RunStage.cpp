/*
 * Follows the stage's references anew on each call, so a missing camera, player or end manager
 * gives null or false.
 */
#include "scenes/run/RunStage.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/GiraffeControl.hpp"

namespace scenes {

engine::Rigidbody2D* RunStage::hero() const {
    return follow ? follow->player.get() : nullptr;
}

// Looks on the followed body itself, so it changes with the camera's target.
game::GiraffeControl* RunStage::controller() const {
    engine::Rigidbody2D* body = hero();
    return body ? body->getComponent<game::GiraffeControl>() : nullptr;
}

bool RunStage::jumpOver() const {
    return hud.endManager && hud.endManager->activeSelf();
}

RunStage* RunStage::find(engine::Engine& engine) {
    return engine.findObjectOfType<RunStage>(true);
}

} // namespace scenes
