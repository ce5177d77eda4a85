#include "driver/PilotEyes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/counter.hpp"
#include "game/world/GroundStreamer.hpp"

#include <algorithm>
#include <vector>

namespace driver {

std::optional<PilotView> lookAt(const game::RunStage& stage, const game::GroundStreamer* ground) {
    engine::Rigidbody2D* body = stage.hero();
    if (!body) return std::nullopt;
    PilotView v;
    const game::GiraffeControl* control = stage.controller();
    v.controllerOn = control && control->enabled();
    v.inputOpen = !stage.countdown || stage.countdown->timer <= 0.0f;
    v.partsFrozen = control && control->onRamp();
    v.jumpOver = stage.jumpOver();
    const engine::Transform& t = body->transform();
    v.x = t.localPosition().x;
    v.nose = t.right();
    v.energy = stage.bar ? stage.bar->value() : 0.0f;
    engine::Vec3 p = t.position();
    float surface = ground ? ground->terrain().surfaceHeight(p.x) : p.y;
    v.clearance = p.y - surface - game::rigDepth(game::heroTraits(stage.heroKind()));
    v.speed = body->speed();
    return v;
}

std::unique_ptr<AutoPilot> makeAutoPilot(engine::Engine& engine) {
    // Looked up again only when the scene has been rebuilt.
    struct Watch {
        engine::Ref<game::RunStage> stage;
        engine::Ref<game::GroundStreamer> ground;
        std::vector<engine::Ref<engine::GameObject>> panels;

        void refresh(engine::Engine& e) {
            if (stage) return;
            stage = game::RunStage::find(e);
            ground = e.findObjectOfType<game::GroundStreamer>(true);
            panels.clear();
            for (const auto& o : e.objects()) {
                for (const char* name : kTapPanels) {
                    if (o->alive() && o->name() == name) panels.emplace_back(o.get());
                }
            }
        }
    };
    auto watch = std::make_shared<Watch>();
    auto eyes = [&engine, watch]() -> std::optional<PilotView> {
        watch->refresh(engine);
        if (!watch->stage) return std::nullopt;
        std::optional<PilotView> view = lookAt(*watch->stage, watch->ground.get());
        if (view) view->paused = engine.paused();
        return view;
    };
    auto panelUp = [&engine, watch] {
        watch->refresh(engine);
        return std::any_of(
            watch->panels.begin(), watch->panels.end(),
            [](const engine::Ref<engine::GameObject>& p) { return p && p->activeInHierarchy(); });
    };
    return std::make_unique<AutoPilot>(eyes, panelUp);
}

} // namespace driver
