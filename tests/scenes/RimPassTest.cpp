// Rims flown through at the hero's top speed: 100 units a second, 2 units a physics step, the real rigs and
// the real rim template. Each rim sits at another offset from the step grid, so some pass starts or ends a
// step right at a side trigger's edge.
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/HeroTraits.hpp"
#include "game/tables/PickupTables.hpp"
#include "scenes/GameScene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr float kTopSpeed = 100.0f;
constexpr int kRims = 8;
/// Far above anything the spawners or the ground put in the way, and far enough on that a flight back left
/// stays clear of the back wall.
constexpr engine::Vec2 kSky{400.0f, 400.0f};

struct Pass {
    int hero;
    float direction; ///< +1 rightwards, -1 leftwards
};

class RimPass : public testing::TestWithParam<Pass> {
protected:
    /// The game scene with the hero past the first metre, then lifted into an empty sky.
    game::RunStage& heroInTheSky(int hero) {
        scenes::registerScenes(engine, {true, hero, {}});
        engine.loadSceneNow(scenes::kGameScene);
        game::RunStage* stage = game::RunStage::find(engine);
        EXPECT_NE(stage, nullptr);
        while (game::ScoreManager::distance < 2 && engine.timeState().time < 20.0f) engine.frame(kStep);
        EXPECT_GE(game::ScoreManager::distance, 2) << "the ramp launched the hero";
        // No spawner adds anything from here on, and nothing placed so far stays.
        stage->scoreManager->setActive(false);
        for (const char* tag : {"ring", "boost", "coin"})
            for (engine::GameObject* o : engine.findGameObjectsWithTag(tag)) engine.destroy(*o);
        const engine::Vec2 lift = kSky - stage->hero()->position();
        for (engine::Rigidbody2D* rb : parts(*stage)) {
            engine::Transform& t = rb->transform();
            t.setPosition(t.position() + engine::Vec3{lift, 0.0f});
        }
        return *stage;
    }

    std::vector<engine::Rigidbody2D*> parts(game::RunStage& stage) {
        return stage.hero()->gameObject().parent()->getComponentsInChildren<engine::Rigidbody2D>();
    }

    /// Holds the whole rig at a fixed velocity, nose as it is, one physics step a frame.
    void fly(game::RunStage& stage, float direction, int steps) {
        for (int i = 0; i < steps; ++i) {
            for (engine::Rigidbody2D* rb : parts(stage)) {
                rb->setVelocity({direction * kTopSpeed, 0.0f});
                rb->setAngularVelocity(0.0f);
            }
            engine.frame(kStep);
        }
    }

    engine::Engine engine{5};
};

TEST_P(RimPass, EveryRimFlownThroughAtTopSpeedCounts) {
    const Pass pass = GetParam();
    game::RunStage& stage = heroInTheSky(pass.hero);
    const engine::Vec2 at = stage.hero()->position();
    const float spacing = 20.0f;
    for (int i = 0; i < kRims; ++i) {
        // A quarter unit further off the step grid each time: the eight rims cover every phase of a 2-unit
        // step.
        const float ahead = 30.0f + static_cast<float>(i) * (spacing + 0.25f);
        engine.instantiate(std::string(game::pickups::kRingPrefab),
                           {at.x + pass.direction * ahead, at.y, 0.0f});
    }
    const int before = game::ScoreManager::rims;
    const float distance = 30.0f + kRims * (spacing + 0.25f) + 20.0f;
    fly(stage, pass.direction, static_cast<int>(distance / (kTopSpeed * kStep)));
    EXPECT_EQ(game::ScoreManager::rims - before, kRims);
}

std::vector<Pass> allPasses() {
    std::vector<Pass> out;
    for (int hero = 0; hero < game::kHeroCount; ++hero)
        for (float direction : {1.0f, -1.0f}) out.push_back({hero, direction});
    return out;
}

INSTANTIATE_TEST_SUITE_P(HeroesBothWays, RimPass, testing::ValuesIn(allPasses()),
                         [](const testing::TestParamInfo<Pass>& info) {
                             return std::string(game::heroTraits(info.param.hero).name) +
                                    (info.param.direction > 0 ? "Rightwards" : "Leftwards");
                         });

} // namespace
