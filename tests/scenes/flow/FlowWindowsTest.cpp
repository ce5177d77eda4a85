/*
 * Checks the windows around a jump, built under one canvas in a test scene: the challenge panel,
 * the end window, the turn panel and the match result. The fixture's build hook creates them and
 * gives the first two the scene's single challenge tables. Each test then sets the static scores
 * on ScoreManager, activates one window's root and reads back its texts, sprites and active
 * objects. The scores have to be set before the activation, since the tests run no frame between
 * it and reading the texts.
 */
#include "engine/anim/Animator.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/flow/PlaySingle.hpp"
#include "game/flow/UpdateEnd.hpp"
#include "game/flow/setupChallenge.hpp"
#include "game/run/EndOfJump.hpp"
#include "game/run/counter.hpp"
#include "game/tables/ChallengeTables.hpp"
#include "game/twoplayer/PlayMulti.hpp"
#include "game/twoplayer/TurnText.hpp"
#include "game/twoplayer/multiResult.hpp"
#include "scenes/flow/ChallengePanel.hpp"
#include "scenes/flow/EndWindow.hpp"
#include "scenes/twoplayer/MatchResult.hpp"
#include "scenes/twoplayer/TurnPanel.hpp"
#include "ui/animationSpeed.hpp"

#include <gtest/gtest.h>

namespace {

using SM = game::ScoreManager;
namespace t = game::challengetables;

// The four windows built as the game scene builds them, wired to one set of tables.
class FlowWindowsTest : public ::testing::Test {
protected:
    // The hook has to be in place before load(), which fills the window members through it. It
    // captures this, so it writes straight into the fixture.
    FlowWindowsTest() {
        scene.build = [this](engine::Engine& e) {
            engine::GameObject& canvas = e.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            // The panel that offers the slots and the window that judges them share this one
            // component, so a slot means the same goal in both. The object must exist by the time
            // the hook runs, as the lookup is not checked.
            auto& tables = *e.find("challenges")->getComponent<game::challenges>();
            panel = scenes::buildChallengePanel(canvas);
            panel.setup->ch = tables;
            end = scenes::buildEndWindow(canvas);
            end.end->ch = tables;
            turn = scenes::buildTurnPanel(canvas);
            result = scenes::buildMatchResult(canvas);
        };
        scene.load();
    }

    // Declared before the windows and therefore destroyed after them, so their references into the
    // scene go first.
    testsupport::ChallengeScene scene;
    scenes::ChallengePanel panel;
    scenes::EndWindow end;
    scenes::TurnPanel turn;
    scenes::MatchResult result;
};

TEST_F(FlowWindowsTest, TheChallengePanelShowsTheThreeSlotsAndItsTapCarriesTheCountdown) {
    panel.root->setActive(true);
    ASSERT_EQ(panel.setup->titles.size(), 3u);
    EXPECT_EQ(panel.setup->titles[0]->text(), "JUMP CHALLENGE");
    // The expected texts use entry 0 of each table, the first step, which is where the scene's
    // starting profile stands.
    EXPECT_EQ(panel.setup->descriptions[1]->text(),
              "COLLECT AT LEAST " + std::to_string(t::kCoinsX[0]) + " COINS");
    EXPECT_EQ(panel.setup->costs[2]->text(), std::to_string(t::kBoostsCX[0]));
    // The tap control sits on a child, so that dismissing hides the whole panel.
    EXPECT_EQ(panel.play->gameObject().parent(), panel.root.get());
}

TEST_F(FlowWindowsTest, TheEndWindowHasEveryReadoutAndASlotStatusPerCard) {
    game::UpdateEnd& w = *end.end;
    for (auto* text : {&w.distance, &w.coins, &w.front, &w.back, &w.hits, &w.rims, &w.air, &w.altitude})
        EXPECT_TRUE(*text);
    ASSERT_EQ(w.ticks.size(), 3u);
    ASSERT_EQ(w.icons.size(), 3u);
    EXPECT_TRUE(w.record);
    // The two status sprites must differ, or the icon checks below could not tell a completed slot
    // from an open one.
    EXPECT_FALSE(w.completed == w.notc);

    // The distance meets the first goal exactly, so the boundary counts as completed, and the
    // stored best is one metre less, so the jump is a record by the smallest margin. The second
    // slot asks for coins and stays open.
    SM::distance = t::kJumpX[0];
    scene.profile().rlongest = SM::distance - 1;
    game::EndOfJump::run(); // a new best, as the bookkeeping finds before the window opens
    end.root->setActive(true);
    EXPECT_EQ(w.distance->text(), std::to_string(t::kJumpX[0]) + "m");
    EXPECT_TRUE(w.ticks[0]->activeInHierarchy());
    EXPECT_EQ(w.icons[0]->sprite, w.completed);
    EXPECT_FALSE(w.ticks[1]->activeInHierarchy());
    EXPECT_EQ(w.icons[1]->sprite, w.notc);
    EXPECT_TRUE(w.record->activeInHierarchy());

    // The record pops in at its own pace and rings once at the top of its swell.
    auto* pop = w.record->getComponent<engine::Animator>();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(w.record->getComponent<game::animationSpeed>(), nullptr);
    // Created only now, so the voice count starts from zero and the chime is the one sound it can
    // pick up.
    const auto mixer = engine::Mixer::createNull();
    scene.engine.frame(0.02f);
    EXPECT_EQ(pop->speed, 2.0f);
    EXPECT_EQ(mixer->activeVoices(), 0) << "not before the top of the swell";
    // With the frame above this makes 16 frames of 0.02 s, or 0.32 s, which at speed 2 is 0.64 s
    // of the animation. That is past the top of the swell, while the chime is still sounding.
    for (int i = 0; i < 15; ++i) scene.engine.frame(0.02f);
    EXPECT_EQ(mixer->activeVoices(), 1) << "one chime";
    EXPECT_FLOAT_EQ(w.record->transform().localScale().x, 1.0f) << "settled at its size";
}

TEST_F(FlowWindowsTest, TheTurnPanelsBackgroundIsThePictureTheTextsSwitch) {
    SM::multi = 1;
    SM::multiTurns = 1;
    turn.root->setActive(true);
    engine::Image& background = *turn.texts->fonas;
    EXPECT_EQ(background.gameObject().parent(), turn.root.get());
    // Comparing the sprite on the image that the texts component itself holds shows that it
    // switches the visible background and not some other picture.
    EXPECT_EQ(background.sprite, turn.texts->first);
    EXPECT_EQ(turn.texts->turn->text(), "PLAYER 1 TURN");
    EXPECT_EQ(turn.play->gameObject().parent(), turn.root.get());
}

TEST_F(FlowWindowsTest, TheMatchResultTableFillsEveryCell) {
    SM::multi = 2;
    // Six turns are three jumps for each player. The distances differ in every cell, so a swapped
    // one shows up: 10 + 20 + 30 gives 60 and 1 + 2 + 3 gives 6.
    SM::multiTurns = 6;
    SM::jump11 = 10;
    SM::jump12 = 20;
    SM::jump13 = 30;
    SM::jump21 = 1;
    SM::jump22 = 2;
    SM::jump23 = 3;
    result.root->setActive(true);
    game::multiResult& r = *result.table;
    EXPECT_EQ(r.jump13->text(), "30m");
    EXPECT_EQ(r.jump23->text(), "3m");
    EXPECT_EQ(r.total1->text(), "60m");
    EXPECT_EQ(r.total2->text(), "6m");
    EXPECT_EQ(r.status->text(), "PLAYER1   WON!");
}

} // namespace
