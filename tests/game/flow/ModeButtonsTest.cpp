/*
 * Checks what a mode button does between the menu and the hero selection screen. The fixture
 * builds a small menu with one single-player and two two-player buttons, all leading to the same
 * inactive shop panel and play button. press() calls the button's handler directly, and the tests
 * then read the static run state, the journal, the visible panels and the selection.
 */
#include "game/flow/MultiPlay1.hpp"
#include "game/flow/SinglePlay.hpp"
#include "support/MenuScene.hpp"

#include <gtest/gtest.h>

namespace {

using game::ScoreManager;

// The menu's three mode buttons, each opening the hero selection screen with its play button in focus.
class ModeButtons : public testsupport::MenuScene {
protected:
    ModeButtons() {
        // load() below runs this function, so it has to be assigned first. The shop and its play
        // button are created before the mode buttons, which keep references to them.
        populate = [this] {
            shop = &panel("Shop", false);
            play = &button("Play", {640, 200}, shop).gameObject();
            auto& single = button("Single", {640, 500}, menu).gameObject().addComponent<game::SinglePlay>();
            single.shop = shop;
            single.nextDefaultButton = play;
            for (int mode : {1, 2}) {
                auto& multi = button(mode == 1 ? "Trial" : "Marathon", {640, 500.0f - 100.0f * mode}, menu)
                                  .gameObject()
                                  .addComponent<game::MultiPlay1>();
                multi.shop = shop;
                multi.nextDefaultButton = play;
                multi.whichMulti = mode;
            }
            events->firstSelectedGameObject = &menu->child(0);
            engine.createObject("keepSelection").addComponent<game::DisableDeselectUI>();
        };
        load();
    }
    // Calls whichever handler the button carries, with no pointer or focus involved. An unknown
    // name ends the helper with a failure before anything is dereferenced.
    void press(const char* name) {
        engine::GameObject* b = engine.find(name);
        ASSERT_NE(b, nullptr);
        if (auto* single = b->getComponent<game::SinglePlay>()) single->singlePlay();
        if (auto* multi = b->getComponent<game::MultiPlay1>()) multi->multiPlay();
    }

    engine::GameObject* shop = nullptr;
    engine::GameObject* play = nullptr;
};

struct ModeCase {
    const char* button;
    int multi;
};

class ModeButton : public ModeButtons, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButton, ClicksClearsTheRunSetsTheModeAndOpensTheSelectionScreen) {
    ScoreManager::multi = 2 - GetParam().multi; // whatever the last run left
    // The scores get values other than their cleared ones, so a reset that misses a field is
    // noticed.
    ScoreManager::distance = 57;
    ScoreManager::win1 = 2;
    ScoreManager::jump23 = 40;
    ScoreManager::multiTurns = 5;
    ScoreManager::bought4 = 2; // the last single-player run's powerups
    ScoreManager::bought0 = 1;

    press(GetParam().button);
    EXPECT_EQ(journal.take(), std::vector<std::string>{"click"}) << "no event: the play button reports";
    EXPECT_EQ(ScoreManager::multi, GetParam().multi);
    EXPECT_EQ(ScoreManager::distance, 0);
    EXPECT_EQ(ScoreManager::win1, 0);
    EXPECT_EQ(ScoreManager::jump23, 0);
    // The turn number is cleared to 1, not to 0 like the scores.
    EXPECT_EQ(ScoreManager::multiTurns, 1);
    EXPECT_EQ(ScoreManager::bought4, 2) << "the powerup copies stay";
    EXPECT_EQ(ScoreManager::bought0, 1);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_TRUE(shop->activeInHierarchy());
    EXPECT_EQ(events->currentSelectedGameObject(), play);
    EXPECT_EQ(game::DisableDeselectUI::lastSelected.get(), play);

    // Dropping the selection imitates a click beside the buttons. Within a frame DisableDeselectUI
    // selects lastSelected again, so the handler must have moved that on to the play button, or a
    // button of the hidden menu would come back.
    events->setSelectedGameObject(nullptr);
    frame();
    EXPECT_EQ(events->currentSelectedGameObject(), play) << "the play button is what comes back";
}

// The button's name becomes the suffix of the test's name, so a failure shows the mode directly.
INSTANTIATE_TEST_SUITE_P(Menu, ModeButton,
                         ::testing::Values(ModeCase{"Single", 0}, ModeCase{"Trial", 1},
                                           ModeCase{"Marathon", 2}),
                         [](const auto& info) { return std::string(info.param.button); });

// Both references are emptied, so the handler has to skip opening and selecting while it still
// sets the mode and hides the menu. The shop panel exists but stays inactive because nothing leads
// to it.
TEST_F(ModeButtons, WithoutAScreenToOpenTheModeIsStillChosen) {
    auto* trial = engine.find("Trial")->getComponent<game::MultiPlay1>();
    trial->shop.reset();
    trial->nextDefaultButton.reset();
    ScoreManager::multi = 0;
    profile().mute = 1;
    trial->multiPlay();
    EXPECT_TRUE(journal.take().empty()) << "muted: no click";
    EXPECT_EQ(ScoreManager::multi, 1);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(shop->activeSelf());
}

} // namespace
