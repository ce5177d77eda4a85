/*
 * Lets each hero drop onto the ground, then checks that the landing counts as one hit and arms a
 * jump, and that a press spends that jump and lifts the body. The shared fixture supplies the
 * stage, the input and the frame stepping.
 */
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/world/WorldLayout.hpp"
#include "support/StandingHero.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

class HeroStanding : public testsupport::StandingHero {};

TEST_P(HeroStanding, LandsWithAHitAndAPressJumpsOffTheGround) {
    // The counter is static and would otherwise carry over hits from the previous hero's run.
    game::ScoreManager::hits = 0;
    frames(90);
    engine::Rigidbody2D& body = *stage->hero();
    ASSERT_LT(body.speed(), 0.2f) << "the hero stands still";
    EXPECT_EQ(game::ScoreManager::hits, 1) << "landing on its feet is a hit";
    ASSERT_TRUE(stage->controller()->firstTime) << "the landing armed a jump";

    const float restY = body.position().y;
    // The highest point of the 15 frames is kept, as the hero may already be falling again by the
    // last one.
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
