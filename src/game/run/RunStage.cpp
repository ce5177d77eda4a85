#include "game/run/RunStage.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/GiraffeControl.hpp"

namespace game {

engine::Rigidbody2D* RunStage::hero() const {
    return follow ? follow->player.get() : nullptr;
}

int RunStage::heroKind() const {
    const engine::Rigidbody2D* body = hero();
    for (int i = 0; i < kHeroCount; ++i) {
        if (body && bodies[i].get() == body) return i;
    }
    return 0;
}

GiraffeControl* RunStage::controller() const {
    engine::Rigidbody2D* body = hero();
    if (!body) return nullptr;
    // Asked several times a frame (the end check, the bot, the replay); the hero changes only between jumps.
    GiraffeControl* known = controller_.get();
    if (known && controllerOf_.get() == body && &known->gameObject() == &body->gameObject()) return known;
    known = body->getComponent<GiraffeControl>();
    controller_ = known;
    controllerOf_ = body;
    return known;
}

bool RunStage::jumpOver() const {
    // The end manager stays up through a two-player match: the next jump has begun once the countdown has
    // woken the controller again.
    const GiraffeControl* control = controller();
    return endManager && endManager->activeSelf() && !(control && control->enabled());
}

bool RunStage::transitionRunning() const {
    return endTransition && endTransition->enabled() && endManager && endManager->activeSelf();
}

RunStage* RunStage::find(engine::Engine& engine) {
    return engine.findObjectOfType<RunStage>(true);
}

} // namespace game
