/*
 * Turns the state of a running jump into the plain `PilotView` the bot steers by. `makeAutoPilot`
 * gives the bot a function that finds the stage and passes it to `lookAt`, which reads everything
 * afresh on each call.
 */
#include "scenes/run/PilotEyes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/counter.hpp"
#include "game/world/GroundStreamer.hpp"
#include "scenes/run/RunStage.hpp"

namespace scenes {

std::optional<PilotView> lookAt(const RunStage& stage) {
    engine::Rigidbody2D* body = stage.hero();
    if (!body) return std::nullopt;
    // Stays 0 when the followed body matches none of the stage's bodies, so the depth used below
    // is then that of the first hero.
    int kind = 0;
    for (int i = 0; i < kHeroCount; ++i) {
        if (stage.bodies[i].get() == body) kind = i;
    }
    PilotView v;
    const game::GiraffeControl* control = stage.controller();
    v.controllerOn = control && control->enabled();
    v.inputOpen = !stage.hud.countdown || stage.hud.countdown->timer <= 0.0f;
    const engine::GameObject* rig = body->gameObject().parent();
    const auto* part =
        rig && rig->childCount() > 1 ? rig->child(1).getComponent<engine::Rigidbody2D>() : nullptr;
    v.partsFrozen = part && part->freezeRotation();
    v.jumpOver = stage.jumpOver();
    const engine::Transform& t = body->transform();
    v.x = t.localPosition().x;
    v.nose = t.right();
    v.energy = stage.hud.bar ? stage.hud.bar->value() : 0.0f;
    engine::Vec3 p = t.position();
    // Without a ground the body's own height stands in, which makes the clearance minus the rig's
    // depth. With one, a body at 5 over ground at 2 and a rig depth of 1 gives 2.
    float surface = stage.ground ? stage.ground->terrain().surfaceHeight(p.x) : p.y;
    v.clearance = p.y - surface - rigDepth(heroSpec(kind));
    v.speed = body->speed();
    return v;
}

std::unique_ptr<AutoPilot> makeAutoPilot(engine::Engine& engine) {
    // The stage is looked up again only when the scene has been rebuilt.
    auto stage = std::make_shared<engine::Ref<RunStage>>();
    return std::make_unique<AutoPilot>([&engine, stage]() -> std::optional<PilotView> {
        if (!*stage) *stage = RunStage::find(engine);
        if (!*stage) return std::nullopt;
        return lookAt(**stage);
    });
}

} // namespace scenes
