// A hero lying still with energy left ends its jump by itself after a short countdown, so no jump and no
// two-player match waits for ever on a player who has stopped pressing.
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "support/GameMenu.hpp"
#include "support/StandingHero.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RestEnd : public testsupport::StandingHero {
protected:
    void SetUp() override {
        StandingHero::SetUp();
        if (!HasFatalFailure()) stage->bar->setValue(60.0f);
    }
    /// Frames until the jump is over or `seconds` of game time passed; the countdown texts shown meanwhile,
    /// each once.
    std::vector<std::string> runFor(double seconds) {
        std::vector<std::string> shown;
        const double until = engine.timeState().time + seconds;
        while (!stage->jumpOver() && engine.timeState().time < until) {
            frames(1);
            const engine::GameObject* panel = stage->controller()->restCountdown.get();
            const engine::Text* text = stage->controller()->restCountdownText.get();
            if (panel && text && panel->activeInHierarchy() &&
                (shown.empty() || shown.back() != text->text()))
                shown.push_back(text->text());
        }
        return shown;
    }
};

TEST_P(RestEnd, AHeroLyingStillWithEnergyEndsItsJumpWithinTenSeconds) {
    const double from = engine.timeState().time;
    const std::vector<std::string> shown = runFor(10.0);
    ASSERT_TRUE(stage->jumpOver()) << "the jump waited for a press";
    const double took = engine.timeState().time - from;
    EXPECT_GE(took, stage->controller()->restEnd) << "the countdown ran its whole length";
    EXPECT_EQ(shown, (std::vector<std::string>{"JUMP ENDS IN 4", "JUMP ENDS IN 3", "JUMP ENDS IN 2",
                                               "JUMP ENDS IN 1"}));
    EXPECT_GT(stage->bar->value(), 0.0f) << "it ended with energy left";
    EXPECT_FALSE(stage->controller()->restCountdown->activeSelf()) << "the countdown went away with the jump";
}

TEST_P(RestEnd, APressBeforeTheEndStartsTheWaitAgain) {
    runFor(3.0);
    ASSERT_FALSE(stage->jumpOver());
    ASSERT_GT(stage->controller()->restingFor(), 2.0f);
    input->state().key(engine::Key::Space) = true;
    frames(10);
    input->state().key(engine::Key::Space) = false;
    EXPECT_FLOAT_EQ(stage->controller()->restingFor(), 0.0f);
    EXPECT_FALSE(stage->controller()->restCountdown->activeSelf()) << "no countdown while the hero moves";
    // The old countdown would have ended the jump by now.
    runFor(1.5);
    EXPECT_FALSE(stage->jumpOver());
    runFor(30.0);
    EXPECT_TRUE(stage->jumpOver());
}

INSTANTIATE_TEST_SUITE_P(Heroes, RestEnd, testing::Range(0, game::kHeroCount));

using IdlePlayer = testsupport::GameMenu;

TEST_F(IdlePlayer, ATrialMatchWithAPlayerWhoNeverPressesFinishes) {
    open();
    click("Trial");
    click("Play");
    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(runUntil([&] { return shown("TurnPanel"); }, 60 * 3));
        awaitTopScreen(); // the turn panel is read first
        input->state().pointer = {640.0f, 600.0f};
        input->state().mouseHeld[0] = true; // the turn panel goes on the press
        frame();
        input->state().mouseHeld[0] = false;
        // Player 1 flies; player 2 only watches.
        const bool flies = turn % 2 != 0;
        input->state().key(engine::Key::Space) = flies;
        // The end panel of the last jump stays up until the countdown wakes the hero.
        ASSERT_TRUE(runUntil([&] { return stage->controller()->enabled(); }, 60 * 4));
        ASSERT_TRUE(runUntil([&] { return stage->jumpOver(); }, 60 * 120)) << "the jump never ended";
        input->state().key(engine::Key::Space) = false;
        if (!flies) {
            EXPECT_GT(stage->bar->value(), 0.0f) << "the idle jump ended with energy left";
        }
    }
    EXPECT_TRUE(runUntil([&] { return shown("MatchResult"); }, 60 * 3));
}

} // namespace
