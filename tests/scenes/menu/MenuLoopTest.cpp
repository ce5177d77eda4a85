// The whole game in one scene, driven as a player would: menu, hero selection, the challenge panel, the
// jump, the end window, back to the menu, the statistics, a whole two-player match, and what a reload keeps.
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/UpdateEnd.hpp"
#include "game/flow/setupChallenge.hpp"
#include "game/run/Energy.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UpdateStats.hpp"
#include "support/GameMenu.hpp"
#include "ui/DontDestroyBatch.hpp"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::GameMenu;

// A missing object or a missing Text yields a marker such as "(no sumd)", so the comparison fails
// with the name of what was absent and no null pointer is followed.
std::string textOf(const GameMenu& g, const char* name) {
    const engine::GameObject* o = g.object(name);
    const engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(no " + std::string(name) + ")";
}

// The steps build on each other: each screen must be up before the next click or key can reach its
// buttons, so those checks are ASSERTs and stop the test at the first missing screen.
TEST_F(GameMenu, OneSinglePlayerRoundTripFromTheMenuBackToTheMenu) {
    open();
    ASSERT_TRUE(shown("Menu"));
    EXPECT_TRUE(shown("menuBackdrop"));
    EXPECT_FALSE(shown("World")) << "the run's world waits for the play button";
    EXPECT_EQ(selected(), "Single");

    click("Single");
    ASSERT_TRUE(shown("HeroSelect"));
    key(engine::Key::Enter); // Play is in focus
    ASSERT_TRUE(shown("ChallengePanel"));
    // The challenges the run is played with, as the panel shows them.
    const game::setupChallenge* panel = object("ChallengePanel")->getComponent<game::setupChallenge>();
    // Nine strings, title, description and cost for each challenge in turn: played[0] is the first
    // title, played[2] its cost and played[3] the second title. They are copied as text so they
    // can be compared once the panel is gone.
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
        for (const auto* list : {&panel->titles, &panel->descriptions, &panel->costs})
            played.push_back((*list)[static_cast<std::size_t>(i)]->text());
    }
    EXPECT_EQ(played[0], "JUMP CHALLENGE");
    // Read before the jump, since both the coins picked up and the challenge rewards are added to
    // it by the time the end window is up.
    const int cashBefore = profile().cash;
    click("ChallengePanel"); // the panel's own picture: no button there, the release dismisses it
    ASSERT_FALSE(shown("ChallengePanel"));
    ASSERT_TRUE(shown("ingame"));

    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    // Thrust from the countdown on until the energy is gone; the jump ends once the hero then lies still.
    input->state().key(engine::Key::Space) = true;
    frames(180);
    // The limit is a frame count: 7200 frames at 60 a second, two minutes of game time. Without
    // it, a bar that never empties would hang the suite.
    ASSERT_TRUE(runUntil([&] { return stage->bar->value() <= 0.0f; }, 60 * 120)) << "the energy lasted";
    input->state().key(engine::Key::Space) = false;
    ASSERT_TRUE(runUntil([&] { return stage->jumpOver(); }, 60 * 600)) << "the jump never ended";
    // Kept in a local because the checks on the statistics screen need it after the scene has been
    // reloaded.
    const int distance = game::ScoreManager::distance;
    // The camera zooms in for two seconds before the end window opens in place of the HUD.
    frames(110);
    EXPECT_FALSE(shown("EndWindow"));
    // Together with the 110 frames before it, this brackets the two-second zoom: the window must
    // still be closed at frame 110 and open by frame 130, with 120 expected.
    ASSERT_TRUE(runUntil([&] { return shown("EndWindow"); }, 20));
    EXPECT_FALSE(shown("ingame"));
    const game::UpdateEnd* end = object("EndWindow")->getComponent<game::UpdateEnd>();
    EXPECT_EQ(end->distance->text(), std::to_string(distance) + "m");
    // The window tests the challenges the panel showed, and pays each one it ticks.
    std::vector<std::string> shownAtEnd;
    // Adds up the rewards from the window's own labels, counting a challenge only if its tick is
    // active. Costs of 50, 100 and 200 with the first two ticked would give 150. std::stoi needs
    // each ticked cost to start with a number.
    int paid = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        for (const auto* list : {&end->titles, &end->descriptions, &end->costs})
            shownAtEnd.push_back((*list)[i]->text());
        if (end->ticks[i]->activeSelf()) paid += std::stoi(end->costs[i]->text());
    }
    EXPECT_EQ(shownAtEnd, played);
    EXPECT_GT(paid, 0) << "a first run meets a first challenge";
    // The balance must account for everything: 100 before, 12 coins and 50 in rewards has to give
    // exactly 162, so a reward paid twice or not at all fails here.
    EXPECT_EQ(profile().cash, cashBefore + game::ScoreManager::coins + paid);
    key(engine::Key::Space); // released: an interstitial is asked for and the scene reloads 0.3 s later
    // 15 frames are 0.25 s, short of the 0.3 s delay (18 frames). The wait of up to 10 more that
    // follows reaches frame 25, so a reload that comes too early or too late is caught.
    frames(15);
    EXPECT_TRUE(shown("EndWindow")) << "a quarter of a second later";
    ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 10)) << "the end window's tap returns to the menu";
    frame(); // the new scene's first frame selects its first button
    EXPECT_FALSE(shown("World"));
    EXPECT_EQ(selected(), "Single");

    click("Statistics");
    ASSERT_TRUE(shown("StatisticsScreen"));
    EXPECT_FALSE(shown("Menu"));
    EXPECT_EQ(selected(), "Back");
    const game::UserData& p = profile();
    // After a single run the record is known without further bookkeeping: one game played, and the
    // longest jump is the one just made.
    EXPECT_EQ(p.tgames, 1);
    EXPECT_EQ(p.rlongest, distance);
    // Pairs the name of each text object with what it should read. The values come from the
    // profile because a flight's figures are not fixed in advance, so this list checks that each
    // figure lands in the right place with the right unit.
    const std::vector<std::pair<const char*, std::string>> expected{
        {"tgames", "1"},
        {"sumd", std::to_string(p.sumd) + "m"},
        {"tcoins", std::to_string(p.tcoins)},
        {"trims", std::to_string(p.trims)},
        {"thits", std::to_string(p.thits)},
        {"tfflips", std::to_string(p.tfflips)},
        {"tbflips", std::to_string(p.tbflips)},
        {"distance", std::to_string(distance) + "m"},
        {"coins", std::to_string(p.rcoins)},
        {"backflips", std::to_string(p.rback)},
        {"frontflips", std::to_string(p.rfront)},
        {"hits", std::to_string(p.rhits)},
        {"air", game::UpdateStats::general(p.rair) + "s"},
        {"altitude", game::UpdateStats::general(p.ralt) + "m"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(textOf(*this, name), text) << name;

    key(engine::Key::Enter); // Back
    frame();
    EXPECT_TRUE(shown("Menu"));
    EXPECT_FALSE(shown("StatisticsScreen"));
}

TEST_F(GameMenu, AWholeTrialMatchThroughTheRealScreens) {
    using SM = game::ScoreManager;
    open();
    using Total = int game::UserData::*;
    const std::array<Total, 8> totals{&game::UserData::sumd,    &game::UserData::tcoins,
                                      &game::UserData::trims,   &game::UserData::thits,
                                      &game::UserData::tfflips, &game::UserData::tbflips,
                                      &game::UserData::cash,    &game::UserData::rlongest};
    std::array<int, 8> before{};
    for (std::size_t i = 0; i < totals.size(); ++i) before[i] = profile().*totals[i];
    click("Trial");
    click("Play");
    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    // The text at `path` ("a/b") under the object `root`.
    const auto textIn = [&](const char* root, const std::string& path) {
        const engine::GameObject* o = object(root);
        for (std::size_t from = 0; o && from <= path.size();) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            o = o->findChild(path.substr(from, to - from));
            from = to + 1;
        }
        const engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "(no " + path + ")";
    };
    std::array<std::vector<int>, 2> jumps;
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(runUntil([&] { return shown("TurnPanel"); }, 60 * 3));
        ASSERT_EQ(SM::multiTurns, turn);
        const std::string player = turn % 2 != 0 ? "PLAYER 1 TURN" : "PLAYER 2 TURN";
        const std::string which = std::to_string((turn + 1) / 2) + " OF 3 JUMPS";
        EXPECT_EQ(textIn("TurnPanel", "turn"), player);
        EXPECT_EQ(textIn("TurnPanel", "jump"), which);
        EXPECT_EQ(textIn("TurnPanel", "rules").empty(), turn != 1);
        EXPECT_EQ(SM::distance, 0) << "each turn starts from nothing";
        EXPECT_FLOAT_EQ(stage->bar->value(), 100.0f);
        input->state().pointer = {640.0f, 600.0f};
        input->state().mouseHeld[0] = true; // too soon: the turn panel is read first
        frame();
        input->state().mouseHeld[0] = false;
        frame();
        EXPECT_TRUE(shown("TurnPanel"));
        awaitTopScreen();
        input->state().mouseHeld[0] = true; // the turn panel goes on the press
        frame();
        input->state().mouseHeld[0] = false;
        EXPECT_FALSE(shown("TurnPanel"));
        ASSERT_TRUE(shown("ingame"));
        // The HUD says whose jump it is.
        EXPECT_EQ(textIn("ingame", "multi/turn"), player + " - " + which);
        input->state().key(engine::Key::Space) = true;
        frames(180);
        ASSERT_TRUE(runUntil([&] { return stage->bar->value() <= 0.0f; }, 60 * 120)) << "the energy lasted";
        input->state().key(engine::Key::Space) = false;
        ASSERT_TRUE(runUntil([&] { return stage->jumpOver(); }, 60 * 600)) << "the jump never ended";
        jumps[static_cast<std::size_t>((turn - 1) % 2)].push_back(SM::distance);
    }
    ASSERT_TRUE(runUntil([&] { return shown("MatchResult"); }, 60 * 3));
    EXPECT_FALSE(shown("ingame"));
    EXPECT_EQ(SM::multiTurns, 6) << "the last transition leaves the counter";
    EXPECT_EQ(
        (std::array<int, 6>{SM::jump11, SM::jump12, SM::jump13, SM::jump21, SM::jump22, SM::jump23}),
        (std::array<int, 6>{jumps[0][0], jumps[0][1], jumps[0][2], jumps[1][0], jumps[1][1], jumps[1][2]}));
    int wins1 = 0, wins2 = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        wins1 += jumps[0][i] > jumps[1][i];
        wins2 += jumps[1][i] > jumps[0][i];
    }
    EXPECT_EQ(SM::win1, wins1);
    EXPECT_EQ(SM::win2, wins2);
    EXPECT_EQ(textIn("MatchResult", "verdict"), wins1 > wins2    ? "PLAYER1   WON!"
                                                : wins1 == wins2 ? "DRAW!"
                                                                 : "PLAYER2   WON!");
    EXPECT_EQ(textIn("MatchResult", "PLAYER 1/col0"), std::to_string(jumps[0][0]) + "m");
    EXPECT_EQ(textIn("MatchResult", "PLAYER 2/col2"), std::to_string(jumps[1][2]) + "m");

    awaitTopScreen(); // the table is read before a tap closes it
    input->state().mouseHeld[0] = true;
    frame();
    EXPECT_TRUE(shown("MatchResult")) << "the match result waits for the release";
    input->state().mouseHeld[0] = false;
    frame();
    frame(); // the reload at the end of the previous frame
    ASSERT_TRUE(shown("Menu"));
    for (std::size_t i = 0; i < totals.size(); ++i)
        EXPECT_EQ(profile().*totals[i], before[i]) << i << ": a match keeps out of the player's record";
}

TEST_F(GameMenu, AReloadBuildsTheSceneAfreshAndKeepsWhatOutlivesIt) {
    open();
    // Refs, not raw pointers, because they are tested after the reload: a Ref to a destroyed
    // object reads as false, where a raw pointer would dangle.
    const engine::Ref<engine::GameObject> oldMenu = object("Menu");
    const engine::Ref<engine::GameObject> backdrop = object("menuBackdrop");
    const engine::Ref<engine::GameObject> sounds = engine.findWithTag("SM");
    click("Trial");
    click("Play");
    // A value no jump produced here, saved before the reload so that finding it again proves the
    // profile came from the save.
    profile().tcoins = 77;
    profile().Save();
    ASSERT_EQ(game::ScoreManager::multi, 1);
    // Puts the match past its turn panel, so the reload interrupts a run in progress and has to
    // hide the world and the HUD again.
    click("TurnPanel");

    engine.loadScene(scenes::kGameScene);
    frames(2); // the reload at the end of the first, the new scene's first frame
    EXPECT_FALSE(oldMenu) << "the old menu went with its scene";
    ASSERT_TRUE(shown("Menu"));
    EXPECT_FALSE(shown("World"));
    EXPECT_FALSE(shown("ingame"));
    EXPECT_FALSE(shown("TurnPanel"));
    EXPECT_EQ(selected(), "Single");
    ASSERT_TRUE(backdrop) << "the menu background is kept";
    EXPECT_TRUE(backdrop->activeSelf()) << "and shown again";
    EXPECT_EQ(sounds.get(), engine.findWithTag("SM")) << "the sound object is kept, so a click plays on";
    // Exactly one of each must remain. Two would mean the new scene added its own copy beside the
    // kept one, and none that the kept one was lost.
    int soundObjects = 0, backdrops = 0;
    for (const auto& o : engine.objects()) {
        soundObjects += o->alive() && o->getComponent<game::DontDestroyBatch>() != nullptr;
        backdrops += o->alive() && o->tag() == "FonasMenu";
    }
    EXPECT_EQ(soundObjects, 1);
    EXPECT_EQ(backdrops, 1);
    EXPECT_EQ(profile().tcoins, 77) << "the profile is read back from its save";
    // The jump was interrupted, yet it counts as a game: the count does not wait for the landing.
    EXPECT_EQ(profile().tgames, 1);
    EXPECT_EQ(game::ScoreManager::multi, 1) << "the run record is process-wide";
}

TEST_F(GameMenu, TheSoundSwitchClicksBeforeItsEventAndSavesAfter) {
    open();
    click("Mute");
    // Turning the sound off still clicks, because the click comes before the switch takes effect.
    // Taking the journal also empties it, so the second check sees only the second click's
    // entries.
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"click", "Button:Mute:ON", "save mute=1"}));
    click("Mute");
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"Button:Mute:OFF", "save mute=0"}))
        << "switching sound back on is silent";
}

TEST_F(GameMenu, OnlyAMovingPointerTakesTheSelectionFromTheFirstFrameOn) {
    // A pointer that arrives over Trial in the menu's very first frame selects it.
    input->state().pointer = {640.0f, 720.0f - (360.0f - 26.0f)};
    engine.loadSceneNow(scenes::kGameScene);
    frame();
    EXPECT_EQ(selected(), "Trial");
    // It rests there while the keys open the shop, whose animal panel now lies under it: Play keeps the
    // selection until the pointer moves.
    key(engine::Key::Up);
    key(engine::Key::Enter);
    ASSERT_TRUE(shown("HeroSelect"));
    frames(3);
    EXPECT_EQ(selected(), "Play");
    const engine::Vec2 back = object("Back")->getComponent<engine::RectTransform>()->canvasRect().center();
    input->state().pointer = {back.x, 720.0f - back.y};
    frame();
    EXPECT_EQ(selected(), "Back") << "moving onto a button takes it";
}

TEST_F(GameMenu, ArrowsAndEnterWorkTheMenusAndThePointerSelectsWhatItHovers) {
    open();
    EXPECT_EQ(selected(), "Single");
    key(engine::Key::Down);
    EXPECT_EQ(selected(), "Trial");
    key(engine::Key::Down);
    EXPECT_EQ(selected(), "Marathon");
    key(engine::Key::Up);
    EXPECT_EQ(selected(), "Trial");
    key(engine::Key::Down);
    key(engine::Key::Down);
    EXPECT_EQ(selected(), "Mute") << "the nearest button below";
    // The bottom row reads Statistics, Mute, Quit from left to right, so one step left and two
    // steps right end on Quit.
    key(engine::Key::Left);
    EXPECT_EQ(selected(), "Statistics");
    key(engine::Key::Right);
    key(engine::Key::Right);
    EXPECT_EQ(selected(), "Quit");

    // Hovering selects; a press on empty sky clears the selection, and the hovered button comes back.
    const engine::Vec2 c = object("Marathon")->getComponent<engine::RectTransform>()->canvasRect().center();
    // The canvas measures y upwards and the pointer downwards from the top of a 720-pixel screen:
    // a centre at y 300 becomes pointer y 420.
    input->state().pointer = {c.x, 720.0f - c.y};
    frame();
    EXPECT_EQ(selected(), "Marathon");
    input->state().pointer = {20.0f, 300.0f};
    input->state().mouseHeld[0] = true;
    frame();
    input->state().mouseHeld[0] = false;
    frame();
    EXPECT_EQ(selected(), "Marathon");

    // Enter acts on the selected button, so this opens Marathon only because the selection came
    // back.
    key(engine::Key::Enter);
    EXPECT_TRUE(shown("HeroSelect"));
    EXPECT_EQ(game::ScoreManager::multi, 2);
    EXPECT_EQ(selected(), "Play");
    key(engine::Key::Left);
    EXPECT_EQ(selected(), "Back");
    key(engine::Key::Enter);
    frame();
    EXPECT_TRUE(shown("Menu")) << "Back reloads the scene";
}

TEST_F(GameMenu, QuitEndsTheGameWhenNoAdShows) {
    open();
    click("Quit");
    frame();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"click", "Button:Quit"}));
}

} // namespace
