/*
 * Plays two-player matches on a test scene and checks the texts, backgrounds and highlight colours
 * that the turn panel and the result table show. The match state sits in static score fields: a
 * test writes them directly or lets play() feed six distances through the end-of-jump code. A
 * panel picks that state up when it is activated, so the tests change the fields first and then
 * switch the panel off and on. The fixture wires both panels by hand and leaves them inactive
 * until a test opens them.
 */
#include "engine/ui/Image.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/run/EndOfJump.hpp"
#include "game/run/counter.hpp"
#include "game/twoplayer/PlayMulti.hpp"
#include "game/twoplayer/ToMulti.hpp"
#include "game/twoplayer/TurnText.hpp"
#include "game/twoplayer/multiResult.hpp"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::multiResult;
using game::TurnText;
using SM = game::ScoreManager;

// green() compares with this exactly, so a highlight that differs in one channel counts as no
// highlight.
const engine::Color kGreen = engine::Color::rgb(153, 204, 51, 255);

class MatchTest : public ::testing::Test {
protected:
    // The build function has to be set before scene.load(), since it fills turnPanel and result,
    // which the tests use straight away.
    MatchTest() {
        scene.build = [this](engine::Engine& e) {
            engine::GameObject& panel = e.createObject("TurnPanel");
            auto& texts = panel.addComponent<TurnText>();
            texts.turn = e.createObject("turn", &panel).addComponent<engine::Text>();
            texts.kelintas = e.createObject("kelintas", &panel).addComponent<engine::Text>();
            texts.aprasymas = e.createObject("aprasymas", &panel).addComponent<engine::Text>();
            texts.fonas = e.createObject("fonas", &panel).addComponent<engine::Image>();
            texts.first = engine::Sprite(nullptr, "first");
            texts.not_ = engine::Sprite(nullptr, "not");
            engine::GameObject& tap = e.createObject("tap", &panel);
            auto& play = tap.addComponent<game::PlayMulti>();
            auto& count = e.createObject("countdown").addComponent<game::counter>();
            // Starts disabled, so a test can tell that it was the turn panel that enabled it.
            count.setEnabled(false);
            play.counter = count;
            panel.setActive(false);
            turnPanel = texts;

            engine::GameObject& window = e.createObject("MatchResult");
            auto& table = window.addComponent<multiResult>();
            // The nine texts share one object name, so a test can reach them only through the
            // table's fields, not by a search for the name.
            for (auto* field : {&table.jump11, &table.jump12, &table.jump13, &table.jump21, &table.jump22,
                                &table.jump23, &table.total1, &table.total2, &table.status})
                *field = e.createObject("text", &window).addComponent<engine::Text>();
            window.addComponent<game::ToMulti>();
            window.setActive(false);
            result = table;
        };
        scene.load();
        // Set after the load, so a test starts at turn 1 whatever the load left in the counter.
        SM::multiTurns = 1;
    }

    // Plays the six jumps through the bookkeeping, opening the results after each as the panels would.
    void play(int mode, std::array<int, 6> jumps) {
        // Jumps are given in turn order, with player 1 on the odd turns: {50, 40, 30, 30, 20, 60}
        // gives player 1 the jumps 50, 30 and 20, and player 2 the jumps 40, 30 and 60.
        SM::multi = mode;
        // The duel counts add up over the turns, so a second match within one test has to start
        // from zero.
        SM::win1 = SM::win2 = 0;
        for (int turn = 1; turn <= 6; ++turn) {
            // The counter is set anew before each run, so the turn order here does not depend on
            // what the end-of-jump code does to it.
            SM::multiTurns = turn;
            SM::distance = jumps[turn - 1];
            game::EndOfJump::run();
        }
        openResult();
    }
    // Activating a window that is already open would change nothing. Closing it first makes this a
    // real activation, so the table is filled again from the current scores.
    void openResult() {
        result->gameObject().setActive(false);
        result->gameObject().setActive(true);
    }
    bool green(const engine::Ref<engine::Text>& t) const { return t->color() == kGreen; }

    testsupport::ChallengeScene scene;
    engine::Ref<TurnText> turnPanel;
    engine::Ref<multiResult> result;
};

TEST_F(MatchTest, TheTurnPanelSaysWhoseTurnAndWhichJump) {
    struct Case {
        int turn;
        const char* whose;
        const char* which;
        const char* background;
    };
    // The jump number is (turn + 1) / 2 in whole numbers: turn 4 gives 5 / 2 = 2, so "2 OF 3
    // JUMPS". The "first" background belongs to turn 1 alone.
    const Case cases[] = {
        {1, "PLAYER 1 TURN", "1 OF 3 JUMPS", "first"}, {2, "PLAYER 2 TURN", "1 OF 3 JUMPS", "not"},
        {3, "PLAYER 1 TURN", "2 OF 3 JUMPS", "not"},   {4, "PLAYER 2 TURN", "2 OF 3 JUMPS", "not"},
        {5, "PLAYER 1 TURN", "3 OF 3 JUMPS", "not"},   {6, "PLAYER 2 TURN", "3 OF 3 JUMPS", "not"},
    };
    // Indexed by mode. Modes 1 and 2 have a rule text; 0 and 3 stand for modes without one.
    const char* const rules[] = {"", "Player with longer separate jumps wins.\n Each player has 3 attempts.",
                                 "Player with higher total distance wins.\n Each player has 3 attempts.", ""};
    for (int mode = 0; mode <= 3; ++mode) {
        // One panel serves all the turns, so turn 2 also checks that the rules shown on turn 1 are
        // cleared again.
        for (const Case& c : cases) {
            SM::multi = mode;
            SM::multiTurns = c.turn;
            turnPanel->gameObject().setActive(false);
            turnPanel->gameObject().setActive(true);
            EXPECT_EQ(turnPanel->turn->text(), c.whose) << c.turn;
            EXPECT_EQ(turnPanel->kelintas->text(), c.which) << c.turn;
            EXPECT_EQ(turnPanel->fonas->sprite.name(), c.background) << c.turn;
            EXPECT_EQ(turnPanel->aprasymas->text(), c.turn == 1 ? rules[mode] : "")
                << "mode " << mode << " turn " << c.turn;
        }
    }
}

TEST_F(MatchTest, ThePanelStartsTheCountdownWhenTheButtonGoesDownAndTheResultReloadsOnRelease) {
    auto* countdown = scene.engine.findObjectOfType<game::counter>(true);
    turnPanel->gameObject().setActive(true);
    scene.input().mouseReleased[0] = true;
    scene.engine.frame(0.02f);
    EXPECT_TRUE(turnPanel->gameObject().activeSelf()) << "a release does not start the turn";
    scene.input().mousePressed[0] = true;
    scene.engine.frame(0.02f);
    EXPECT_FALSE(turnPanel->gameObject().activeSelf());
    EXPECT_TRUE(countdown->enabled());

    // Held through a Ref because the reload destroys the window: the Ref then tests false, where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> window = result->gameObject();
    window->setActive(true);
    scene.input().mousePressed[0] = true;
    scene.engine.frame(0.02f);
    EXPECT_TRUE(window) << "a press does not end the match";
    scene.input().keyReleased[static_cast<int>(engine::Key::Space)] = true;
    scene.engine.frame(0.02f);
    EXPECT_FALSE(window) << "the game scene reloads at once";
}

TEST_F(MatchTest, ATrialOfOneWinEachAndATieIsADraw) {
    // The duels are 50 to 40 for player 1, 30 to 30 for nobody and 20 to 60 for player 2. That
    // makes one win each, and the tied pair is highlighted on neither side.
    play(1, {50, 40, 30, 30, 20, 60});
    EXPECT_EQ(SM::win1, 1);
    EXPECT_EQ(SM::win2, 1);
    EXPECT_EQ(result->total1->text(), "1 win");
    EXPECT_EQ(result->total2->text(), "1 win");
    EXPECT_FALSE(green(result->total1));
    EXPECT_FALSE(green(result->total2));
    EXPECT_EQ(result->status->text(), "DRAW!");
    EXPECT_TRUE(green(result->jump11));
    EXPECT_FALSE(green(result->jump21));
    EXPECT_FALSE(green(result->jump12));
    EXPECT_FALSE(green(result->jump22));
    EXPECT_FALSE(green(result->jump13));
    EXPECT_TRUE(green(result->jump23));
    EXPECT_EQ(result->jump23->text(), "60m");
}

TEST_F(MatchTest, ATrialSweptByPlayerOne) {
    // The duels go 90 to 10, 80 to 70 and 5 to -30, all to player 1. The last one shows that a
    // negative distance still takes part and simply loses.
    play(1, {90, 10, 80, 70, 5, -30});
    EXPECT_EQ(result->total1->text(), "3 wins");
    EXPECT_EQ(result->total2->text(), "0 wins");
    EXPECT_TRUE(green(result->total1));
    EXPECT_FALSE(green(result->total2));
    EXPECT_EQ(result->status->text(), "PLAYER1   WON!");
    EXPECT_EQ(result->jump23->text(), "-30m");

    // Player 2 takes all three duels now. Had the three wins of the first match been kept, the
    // count would be 3 to 3.
    play(1, {10, 90, 10, 90, 10, 90});
    EXPECT_EQ(result->status->text(), "PLAYER2   WON!");
}

TEST_F(MatchTest, AMarathonOnEqualSumsIsADrawWhateverTheJumps) {
    // Both sums are 150: 100 + 40 + 10 and 10 + 70 + 70. Player 2 has the longer jump in two of
    // the three pairs, so a verdict by duels would not be a draw. The highlights still go pair by
    // pair.
    play(2, {100, 10, 40, 70, 10, 70});
    EXPECT_EQ(SM::win1 + SM::win2, 0) << "marathon scores no duels";
    EXPECT_EQ(result->total1->text(), "150m");
    EXPECT_EQ(result->total2->text(), "150m");
    EXPECT_FALSE(green(result->total1));
    EXPECT_FALSE(green(result->total2));
    EXPECT_EQ(result->status->text(), "DRAW!");
    EXPECT_TRUE(green(result->jump11));
    EXPECT_TRUE(green(result->jump22));
}

TEST_F(MatchTest, ANegativeJumpIsSummedAndComparedLikeAnyOther) {
    // The sums are -30 + 50 + 10 = 30 and -20 + 50 + 10 = 40. In the first pair -20 is the longer
    // jump, so it gets the highlight.
    play(2, {-30, -20, 50, 50, 10, 10});
    EXPECT_EQ(result->jump11->text(), "-30m");
    EXPECT_EQ(result->total1->text(), "30m");
    EXPECT_EQ(result->total2->text(), "40m");
    EXPECT_TRUE(green(result->total2));
    EXPECT_TRUE(green(result->jump21));
    EXPECT_EQ(result->status->text(), "PLAYER2   WON!");
}

TEST_F(MatchTest, MidwayTheTableShowsOnlyTheJumpsItMayAndNoVerdict) {
    // The slots are written directly, without the end-of-jump code, so the win has to be set by
    // hand too. Slots not named here are expected to be zero.
    SM::multi = 1;
    SM::jump11 = 50;
    SM::jump21 = 40;
    SM::jump12 = 30;
    SM::win1 = 1;
    // A marker text: if it is still there after the table opens, no verdict was written.
    result->status->setText("before");
    struct Case {
        int turn;
        std::array<const char*, 6> shown; // 11, 21, 12, 22, 13, 23
    };
    // A jump not yet due shows a dash, while one that is due but empty shows "0m". Counters 0 and
    // 7 lie outside a match: 0 shows no jump, and 7 shows five jumps but neither the sixth nor a
    // verdict.
    const Case cases[] = {
        {1, {"50m", "-", "-", "-", "-", "-"}},     {3, {"50m", "40m", "-", "-", "-", "-"}},
        {4, {"50m", "40m", "30m", "-", "-", "-"}}, {5, {"50m", "40m", "30m", "0m", "-", "-"}},
        {0, {"-", "-", "-", "-", "-", "-"}},       {7, {"50m", "40m", "30m", "0m", "0m", "-"}},
    };
    for (const Case& c : cases) {
        SM::multiTurns = c.turn;
        openResult();
        // Listed in turn order to match `shown`, so the players alternate.
        const std::array<std::string, 6> texts{result->jump11->text(), result->jump21->text(),
                                               result->jump12->text(), result->jump22->text(),
                                               result->jump13->text(), result->jump23->text()};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(texts[i], c.shown[i]) << "turn " << c.turn << " text " << i;
        EXPECT_EQ(result->status->text(), "before") << c.turn;
        EXPECT_EQ(result->total1->text(), "1 win");
        EXPECT_EQ(result->total2->text(), "0 wins");
    }
    // Highlights go by the slots whatever the counter: player 1's second jump beats the empty slot.
    EXPECT_TRUE(green(result->jump12));
}

TEST_F(MatchTest, AnotherModeLeavesTheTotalsAndDecidesBySums) {
    SM::multi = 0;
    SM::multiTurns = 6;
    SM::jump13 = 5;
    // Player 2 leads in duels, yet player 1 wins the verdict with a sum of 5 against 0, so the win
    // counts play no part in this mode.
    SM::win2 = 3;
    result->total1->setText("t1");
    openResult();
    EXPECT_EQ(result->total1->text(), "t1");
    EXPECT_EQ(result->status->text(), "PLAYER1   WON!");
}

} // namespace
