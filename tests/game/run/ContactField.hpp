#pragma once

#include "HeroRig.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/tables/PickupTables.hpp"
#include "scenes/pickups/PickupPrefabs.hpp"
#include "ui/textAppear.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace testrig {

/// The hero rig off the ramp with its main body built as in the game: a solid box and a slightly larger
/// trigger. The status text has its `textAppear`, the pickup templates are registered and the hero waits
/// before the first metre. Every frame runs exactly one physics step.
class ContactField {
public:
    static constexpr float kStep = 0.02f;
    /// The trigger reaches this far beyond the 1 x 1 solid box.
    static constexpr float kMargin = 0.1f;

    ContactField() {
        clearPowerups();
        rig.offRamp();
        trigger = &rig.main->addComponent<engine::BoxCollider2D>();
        trigger->size = {1.0f + 2.0f * kMargin, 1.0f + 2.0f * kMargin};
        trigger->setTrigger(true);
        trigger->density = 0.0f;
        trigger->group = -1;
        appear = &rig.status->child(1).addComponent<game::textAppear>();
        rig.statusText->setText("");
        rig.status->setActive(false);
        scenes::registerPickupPrefabs(rig.engine);
        rig.place(15.0f, 0.0f);
        steps(1);
    }
    ~ContactField() { clearPowerups(); }

    void steps(int n) { rig.frames(n, kStep); }
    engine::Vec2 hero() const { return rig.main->transform().position().xy(); }
    bool hitNull() { return game::GiraffeControlProbe::hitNull(*rig.control); }

    /// Puts the hero beyond the 1 m mark, at rest.
    void pastFirstMetre(float x = 30.0f) {
        rig.place(x, 0.0f);
        steps(2); // the distance is measured after the 1 m test, so the mark is seen a frame later
        EXPECT_TRUE(hitNull());
    }

    /// Flat ground (a chain with this name, or a solid block when it is "hill") whose top the trigger dips
    /// into while the solid box stays clear of it.
    engine::GameObject& ground(const std::string& name) {
        const engine::Vec2 at = hero();
        const float top = at.y - 0.5f - kMargin * 0.5f;
        engine::GameObject& g = rig.engine.createObject(name);
        if (name == "hill") {
            g.addComponent<engine::PolygonCollider2D>().points = {{at.x - 30.0f, top - 2.0f},
                                                                  {at.x + 30.0f, top - 2.0f},
                                                                  {at.x + 30.0f, top},
                                                                  {at.x - 30.0f, top}};
        } else {
            g.addComponent<engine::EdgeCollider2D>().points = {{at.x - 30.0f, top}, {at.x + 30.0f, top}};
        }
        return g;
    }

    /// The first coin of a coin line, its neighbours removed.
    engine::GameObject& coin(engine::Vec2 at) {
        engine::GameObject& line = rig.engine.instantiate("CoinLine", {at, 0.0f});
        for (std::size_t i = 1; i < line.childCount(); ++i) rig.engine.destroy(line.child(i));
        return line.child(0);
    }

    engine::GameObject& boost(engine::Vec2 at) { return rig.engine.instantiate("BoostPickup", {at, 0.0f}); }

    /// A solid wall tagged "backSiena" just left of the hero, inside the trigger's reach only.
    engine::GameObject& backWall() {
        engine::GameObject& wall = rig.engine.createObject("backWall");
        wall.setTag("backSiena");
        wall.transform().setPosition({hero().x - 0.5f - kMargin * 0.5f - 0.5f, hero().y, 0.0f});
        wall.addComponent<engine::BoxCollider2D>().size = {1.0f, 4.0f};
        return wall;
    }

    /// Flies the hero at 5 units a second through a rim whose side triggers start 3 units ahead, or into it
    /// up to its middle and back out. Keeps what sounded in the frame a rim was counted.
    void flyThroughRim(bool rightwards, bool backOut) {
        const float dir = rightwards ? 1.0f : -1.0f;
        const float clear = 3.0f + game::pickups::kRimTriggerSize.x;
        const float rimX = hero().x + clear * dir;
        rig.engine.instantiate("RingRim", {rimX, hero().y, 0.0f});
        rig.body->setVelocity({5.0f * dir, 0.0f});
        auto runUntil = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 400 && !done(); ++i) {
                const int before = game::ScoreManager::rims;
                steps(1);
                if (game::ScoreManager::rims != before) soundedWhenCounted = rig.sounding();
            }
        };
        if (backOut) {
            runUntil([&] { return (hero().x - rimX) * dir >= 0.0f; });
            rig.body->setVelocity({-5.0f * dir, 0.0f});
            runUntil([&] { return (rimX - hero().x) * dir > clear; });
        } else {
            runUntil([&] { return (hero().x - rimX) * dir > clear; });
        }
        rig.body->setVelocity({0.0f, 0.0f});
    }

    /// The powerups the contacts read.
    static void clearPowerups() {
        game::ScoreManager::bought0 = 0;
        game::ScoreManager::bought2 = 0;
        game::ScoreManager::bought3 = 0;
        game::ScoreManager::bought5 = 0;
    }

    HeroRig rig;
    engine::BoxCollider2D* trigger = nullptr;
    game::textAppear* appear = nullptr;
    int soundedWhenCounted = 0;
};

} // namespace testrig
