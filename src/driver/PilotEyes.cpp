#include "driver/PilotEyes.hpp"

#include "driver/ObjectPaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "game/world/GroundStreamer.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace driver {

namespace {

/// The buttons of one name the bot presses on the ad screens. An object is looked at once, when it is new,
/// instead of every object every frame, which cost more than the jump's own game code; objects keep the
/// name they are made with.
class NamedButtons {
public:
    explicit NamedButtons(const char* name) : name_(name) {}

    /// What `findTappable(engine, name)` finds.
    const engine::Button* tappable(const engine::Engine& engine) {
        const auto& objects = engine.objects();
        // The engine keeps its objects in creation order, so the new ones are at the end.
        auto from = objects.end();
        while (from != objects.begin() && (*std::prev(from))->serial() > seen_) --from;
        for (auto it = from; it != objects.end(); ++it) {
            if ((*it)->alive() && (*it)->name() == name_) named_.emplace_back(it->get());
            seen_ = (*it)->serial();
        }
        std::erase_if(named_, [](const engine::Ref<engine::GameObject>& o) { return !o; });
        const engine::Button* only = nullptr;
        for (const engine::Ref<engine::GameObject>& o : named_) {
            if (!o->activeInHierarchy() || o->name() != name_) continue;
            const auto* button = o->getComponent<engine::Button>();
            if (!button || !button->isInteractable()) continue;
            // Two at once: the first in the walk's order.
            if (only) return findTappable(engine, name_);
            only = button;
        }
        return only;
    }

private:
    const char* name_;
    std::uint64_t seen_ = 0;
    std::vector<engine::Ref<engine::GameObject>> named_;
};

} // namespace

std::optional<PilotView> lookAt(const game::RunStage& stage, const game::GroundStreamer* ground,
                                PilotMemo& memo) {
    engine::Rigidbody2D* body = stage.hero();
    if (!body) return std::nullopt;
    PilotView v;
    const game::GiraffeControl* control = stage.controller();
    v.controllerOn = control && control->enabled();
    // A stage without a countdown counts as open from the start.
    v.inputOpen = !stage.countdown || stage.countdown->timer <= 0.0f;
    v.partsFrozen = control && control->onRamp();
    v.jumpOver = stage.jumpOver();
    const engine::Transform& t = body->transform();
    v.x = t.localPosition().x;
    v.nose = t.right();
    v.energy = stage.bar ? stage.bar->value() : 0.0f;
    engine::Vec3 p = t.position();
    // Without ground the surface is the hero's own height, so the clearance below comes out as
    // minus the rig depth.
    float surface = p.y;
    if (ground) {
        const game::Terrain& terrain = ground->terrain();
        int chunk = terrain.chunkIndexAt(p.x);
        // The terrain is compared as well as the chunk index, since the same index on another
        // terrain has other hills; the null pointer in a fresh memo forces the first lookup.
        if (memo.terrain != &terrain || memo.chunk != chunk) {
            memo.terrain = &terrain;
            memo.chunk = chunk;
            memo.hills = terrain.hills(chunk);
        }
        surface = terrain.surfaceHeight(p.x, memo.hills);
    }
    if (memo.heroKind != stage.heroKind()) {
        memo.heroKind = stage.heroKind();
        memo.rigDepth = game::rigDepth(game::heroTraits(memo.heroKind));
    }
    // With the body at 5, the surface at 3 and a rig depth of 1.5, the clearance is 0.5, which is
    // under `kGroundClearance` (0.6), so the bot takes the hero to be on the ground.
    v.clearance = p.y - surface - memo.rigDepth;
    v.speed = body->speed();
    return v;
}

std::unique_ptr<AutoPilot> makeAutoPilot(engine::Engine& engine) {
    // Looked up again only when the scene has been rebuilt.
    struct Watch {
        engine::Ref<game::RunStage> stage;
        engine::Ref<game::GroundStreamer> ground;
        std::vector<engine::Ref<engine::GameObject>> panels;
        PilotMemo memo;

        void refresh(engine::Engine& e) {
            if (stage) return;
            stage = game::RunStage::find(e);
            memo = {};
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
        std::optional<PilotView> view = lookAt(*watch->stage, watch->ground.get(), watch->memo);
        if (view) view->paused = engine.paused();
        return view;
    };
    auto panelUp = [&engine, watch] {
        watch->refresh(engine);
        return std::any_of(
            watch->panels.begin(), watch->panels.end(),
            [](const engine::Ref<engine::GameObject>& p) { return p && p->activeInHierarchy(); });
    };
    // An ad screen stops the game while it is open, so there is nothing to look for while it runs. The
    // consent dialog stops nothing; a bot never gives consent for a person, so it declines.
    auto adClose = [&engine, deny = NamedButtons(game::names::kConsentDeny),
                    close = NamedButtons(game::names::kCloseAd)]() mutable -> std::optional<engine::Vec2> {
        struct Answer {
            NamedButtons* buttons;
            bool pausesGame;
        };
        for (const Answer& a : {Answer{&deny, false}, Answer{&close, true}}) {
            if (a.pausesGame && !engine.paused()) continue;
            const engine::Button* button = a.buttons->tappable(engine);
            if (button && !coveringScreen(engine, button->gameObject())) return tapPoint(*button);
        }
        return std::nullopt;
    };
    return std::make_unique<AutoPilot>(eyes, panelUp, adClose);
}

} // namespace driver
