/*
 * Works out each frame, from the run's stage, whether the hero can be flown right now, and
 * switches the prompt to match. Without a stage, controller or hero nothing counts as running, so
 * the prompt stays hidden.
 */
#include "game/run/FirstJumpPrompt.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"

namespace game {

void FirstJumpPrompt::update() {
    if (!prompt) return;
    if (!stage_) stage_ = RunStage::find(engine());
    const RunStage* stage = stage_.get();
    const GiraffeControl* control = stage ? stage->controller() : nullptr;
    const engine::Rigidbody2D* hero = stage ? stage->hero() : nullptr;
    const bool running = control && control->enabled() && hero && stage->bar &&
                         (!stage->countdown || stage->countdown->timer <= 0.0f);
    const bool pressing = running && GiraffeControl::pressing();
    // Only presses made after the countdown count, so tapping early does not use up the first
    // showing.
    if (pressing) pressedOnce_ = true;
    const bool resting = hero && hero->speed() < kStillSpeed && stage->bar->value() >= 100.0f;
    const bool show = running && !pressing && (!pressedOnce_ || resting);
    if (prompt->activeSelf() != show) prompt->setActive(show);
}

} // namespace game
