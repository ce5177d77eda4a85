#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "scenes/GameScene.hpp"
#include "game/tables/HeroTraits.hpp"
#include "driver/JumpSession.hpp"
#include "game/flow/RunStage.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace layout = scenes::layout;

/// Each hero, its countdown over, set down on its feet on the flat ground past the first metre.
class HeroStanding : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        scenes::registerScenes(engine, {true, GetParam(), {}});
        auto source = std::make_unique<engine::ScriptedInput>();
        input = source.get();
        engine.input().setSource(std::move(source));
        engine.loadSceneNow(scenes::kGameScene);
        stage = game::RunStage::find(engine);
        ASSERT_NE(stage, nullptr);
        stage->scoreManager->setActive(false); // no pickups or rims to touch
        while (!(stage->controller()->enabled() && stage->countdown->timer <= 0.0f) &&
               engine.timeState().time < 10.0f)
            frames(1);
        ASSERT_LT(engine.timeState().time, 10.0f);
        setDown(25.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(driver::kHeadlessFrameTime);
    }
    /// Moves the whole rig, upright and still, so that its feet hang just above the ground at x.
    void setDown(float x) {
        engine::GameObject& rig = *stage->rigs[GetParam()];
        const engine::Vec3 main = rig.child(0).transform().localPosition();
        const float rest = layout::kGroundY + game::rigDepth(game::heroTraits(GetParam())) + 0.3f;
        const engine::Vec3 by{x - main.x, rest - main.y, 0.0f};
        for (std::size_t i = 0; i < rig.childCount(); ++i) {
            engine::Transform& t = rig.child(i).transform();
            t.setLocalPosition(t.localPosition() + by);
            t.setLocalRotation(0.0f);
            rig.child(i).getComponent<engine::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
        }
    }

    engine::Engine engine{4};
    engine::ScriptedInput* input = nullptr;
    game::RunStage* stage = nullptr;
};

TEST_P(HeroStanding, LandsWithAHitAndAPressJumpsOffTheGround) {
    game::ScoreManager::hits = 0;
    frames(90);
    engine::Rigidbody2D& body = *stage->hero();
    ASSERT_LT(body.speed(), 0.2f) << "the hero stands still";
    EXPECT_EQ(game::ScoreManager::hits, 1) << "landing on its feet is a hit";
    ASSERT_TRUE(stage->controller()->firstTime) << "the landing armed a jump";

    const float restY = body.position().y;
    float highest = restY;
    input->state().key(engine::Key::Space) = true;
    for (int i = 0; i < 15; ++i) {
        frames(1);
        highest = std::max(highest, body.position().y);
    }
    EXPECT_FALSE(stage->controller()->firstTime) << "the press was taken as a jump";
    EXPECT_GT(highest, restY + 0.2f) << "the hero left the ground";
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroStanding, testing::Range(0, game::kHeroCount));

} // namespace
