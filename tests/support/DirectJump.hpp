#pragma once

#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <cstddef>
#include <memory>

namespace testsupport {

/// The game scene started as `launch` says, with scripted keys; null when the scene has no stage.
inline game::RunStage* startGameScene(engine::Engine& engine, const scenes::LaunchOptions& launch,
                                      engine::ScriptedInput*& keys) {
    scenes::registerScenes(engine, launch);
    auto source = std::make_unique<engine::ScriptedInput>();
    keys = source.get();
    engine.input().setSource(std::move(source));
    engine.loadSceneNow(scenes::kGameScene);
    return game::RunStage::find(engine);
}

/// The game scene started straight into a jump of `hero`, with scripted keys; null when the scene has no
/// stage.
inline game::RunStage* startDirectJump(engine::Engine& engine, int hero, engine::ScriptedInput*& keys) {
    return startGameScene(engine, {true, hero, {}}, keys);
}

/// Runs frames until the countdown has woken the hero and let input through (10 s of game time at most);
/// false when it never did.
inline bool runPastCountdown(engine::Engine& engine, game::RunStage& stage) {
    while (!(stage.controller()->enabled() && stage.countdown->timer <= 0.0f) &&
           engine.timeState().time < 10.0f)
        engine.frame(driver::kHeadlessFrameTime);
    return engine.timeState().time < 10.0f;
}

/// Moves the whole rig of `hero`, upright and still, so that its feet hang just above the flat ground at x.
inline void setHeroDown(game::RunStage& stage, int hero, float x) {
    engine::GameObject& rig = *stage.rigs[static_cast<std::size_t>(hero)];
    const engine::Vec3 main = rig.child(0).transform().localPosition();
    const float rest = scenes::layout::kGroundY + game::rigDepth(game::heroTraits(hero)) + 0.3f;
    const engine::Vec3 by{x - main.x, rest - main.y, 0.0f};
    for (std::size_t i = 0; i < rig.childCount(); ++i) {
        engine::Transform& t = rig.child(i).transform();
        t.setLocalPosition(t.localPosition() + by);
        t.setLocalRotation(0.0f);
        rig.child(i).getComponent<engine::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
    }
}

} // namespace testsupport
