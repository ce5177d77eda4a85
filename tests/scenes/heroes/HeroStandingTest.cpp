/*
 * Sets each hero down on flat ground and checks that the landing counts as one hit and arms a
 * jump, which a key press then uses. The fixture waits out the countdown before it places the
 * hero, so the controller is already taking input when the landing happens. Time passes only
 * through frames(), at the bot driver's headless frame time, and the key goes in through the
 * scripted input.
 */
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/world/WorldLayout.hpp"
#include "support/DirectJump.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {


/// Each hero, its countdown over, set down on its feet on the flat ground past the first metre.
class HeroStanding : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        stage = testsupport::startDirectJump(engine, GetParam(), input);
        ASSERT_NE(stage, nullptr);
        stage->scoreManager->setActive(false); // no pickups or rims to touch
        // Waits for both the enabled controller and the finished countdown. The ten-second cap
        // turns a countdown that never ends into a failed assertion instead of an endless loop.
        while (!(stage->controller()->enabled() && stage->countdown->timer <= 0.0f) &&
               engine.timeState().time < 10.0f)
            frames(1);
        ASSERT_LT(engine.timeState().time, 10.0f);
        setDown(25.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(driver::kHeadlessFrameTime);
    }
    void setDown(float x) { testsupport::setHeroDown(*stage, GetParam(), x); }

    engine::Engine engine{4};
    engine::ScriptedInput* input = nullptr;
    game::RunStage* stage = nullptr;
};

TEST_P(HeroStanding, LandsWithAHitAndAPressJumpsOffTheGround) {
    // The counter is static, so it is cleared before the first frame after the set-down; only this
    // landing can then count.
    game::ScoreManager::hits = 0;
    frames(90);
    engine::Rigidbody2D& body = *stage->hero();
    ASSERT_LT(body.speed(), 0.2f) << "the hero stands still";
    EXPECT_EQ(game::ScoreManager::hits, 1) << "landing on its feet is a hit";
    ASSERT_TRUE(stage->controller()->firstTime) << "the landing armed a jump";

    const float restY = body.position().y;
    float highest = restY;
    // The key stays down for all 15 frames. The highest point is tracked along the way, because
    // the hero may be falling again by the last frame.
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
