// The press that closes the challenge panel is the panel's, so it must not thrust at once; but a player who
// keeps holding it through the whole countdown is holding to fly, and the hero must fly.
#include "game/run/Energy.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>

namespace {

using testsupport::GameMenu;

// Opens a single-player run and closes the challenge panel with Space going down; Space stays held.
game::RunStage& closePanelWithSpace(GameMenu& g) {
    g.open();
    g.click("Single");
    g.key(engine::Key::Enter); // Play is in focus
    EXPECT_TRUE(g.shown("ChallengePanel"));
    g.awaitTopScreen();
    g.input->state().key(engine::Key::Space) = true;
    g.frames(2);
    EXPECT_FALSE(g.shown("ChallengePanel"));
    game::RunStage* stage = game::RunStage::find(g.engine);
    EXPECT_NE(stage, nullptr);
    return *stage;
}

TEST_F(GameMenu, ASpaceHeldFromTheChallengePanelThroughTheCountdownFlies) {
    game::RunStage& stage = closePanelWithSpace(*this);
    frames(150); // most of the three-second countdown
    EXPECT_EQ(stage.bar->value(), game::Energy::kFull) << "the panel's press thrust during the countdown";
    ASSERT_TRUE(runUntil([&] { return stage.bar->value() < game::Energy::kFull; }, 120))
        << "a press held through the countdown never thrust";
    ASSERT_TRUE(runUntil([&] { return stage.bar->value() <= 0.0f; }, 60 * 120));
    input->state().key(engine::Key::Space) = false;
    ASSERT_TRUE(runUntil([&] { return stage.jumpOver(); }, 60 * 600));
    EXPECT_GE(game::ScoreManager::distance, 50) << "a hold from the countdown's end flies on";
}

TEST_F(GameMenu, ThePanelsTapLetGoBeforeTheCountdownEndsNeverThrusts) {
    game::RunStage& stage = closePanelWithSpace(*this);
    frames(60);
    input->state().key(engine::Key::Space) = false;
    frames(60 * 4); // past the countdown's end and down the ramp
    EXPECT_EQ(stage.bar->value(), game::Energy::kFull);
}

} // namespace
