// The whole game in one scene, driven as a player would: menu, hero selection, the start panel, the jump,
// back to the menu, the statistics, and what a reload keeps.
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UpdateStats.hpp"
#include "support/GameMenu.hpp"
#include "ui/DontDestroyBatch.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::GameMenu;

std::string textOf(const GameMenu& g, const char* name) {
    const engine::GameObject* o = g.object(name);
    const engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(no " + std::string(name) + ")";
}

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
    click("ChallengePanel"); // the panel's own picture: no button there, the release dismisses it
    ASSERT_FALSE(shown("ChallengePanel"));
    ASSERT_TRUE(shown("ingame"));

    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    // Thrust from the countdown on until the energy is gone; the jump ends once the hero then lies still.
    input->state().key(engine::Key::Space) = true;
    frames(180);
    ASSERT_TRUE(runUntil([&] { return stage->bar->value() <= 0.0f; }, 60 * 120)) << "the energy lasted";
    input->state().key(engine::Key::Space) = false;
    ASSERT_TRUE(runUntil([&] { return stage->jumpOver(); }, 60 * 600)) << "the jump never ended";
    const int distance = game::ScoreManager::distance;
    frames(60); // past the end panel's grace time
    key(engine::Key::Space);
    frame(); // the reload happens at the end of the frame
    ASSERT_TRUE(shown("Menu")) << "the end panel's tap returns to the menu";
    EXPECT_FALSE(shown("World"));
    EXPECT_EQ(selected(), "Single");

    click("Statistics");
    ASSERT_TRUE(shown("StatisticsScreen"));
    EXPECT_FALSE(shown("Menu"));
    EXPECT_EQ(selected(), "Back");
    const game::UserData& p = profile();
    EXPECT_EQ(p.tgames, 1);
    EXPECT_EQ(p.rlongest, distance);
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

TEST_F(GameMenu, AReloadBuildsTheSceneAfreshAndKeepsWhatOutlivesIt) {
    open();
    const engine::Ref<engine::GameObject> oldMenu = object("Menu");
    const engine::Ref<engine::GameObject> backdrop = object("menuBackdrop");
    const engine::Ref<engine::GameObject> sounds = engine.findWithTag("SM");
    click("Trial");
    click("Play");
    profile().tcoins = 77;
    profile().Save();
    ASSERT_EQ(game::ScoreManager::multi, 1);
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
    int soundObjects = 0, backdrops = 0;
    for (const auto& o : engine.objects()) {
        soundObjects += o->alive() && o->getComponent<game::DontDestroyBatch>() != nullptr;
        backdrops += o->alive() && o->tag() == "FonasMenu";
    }
    EXPECT_EQ(soundObjects, 1);
    EXPECT_EQ(backdrops, 1);
    EXPECT_EQ(profile().tcoins, 77) << "the profile is read back from its save";
    EXPECT_EQ(profile().tgames, 1);
    EXPECT_EQ(game::ScoreManager::multi, 1) << "the run record is process-wide";
}

TEST_F(GameMenu, TheSoundSwitchClicksBeforeItsEventAndSavesAfter) {
    open();
    click("Mute");
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"click", "Button:Mute:ON", "save mute=1"}));
    click("Mute");
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"Button:Mute:OFF", "save mute=0"}))
        << "switching sound back on is silent";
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
    key(engine::Key::Left);
    EXPECT_EQ(selected(), "Statistics");
    key(engine::Key::Right);
    key(engine::Key::Right);
    EXPECT_EQ(selected(), "Quit");

    // Hovering selects; a press on empty sky clears the selection, and the hovered button comes back.
    const engine::Vec2 c = object("Marathon")->getComponent<engine::RectTransform>()->canvasRect().center();
    input->state().pointer = {c.x, 720.0f - c.y};
    frame();
    EXPECT_EQ(selected(), "Marathon");
    input->state().pointer = {20.0f, 20.0f};
    input->state().mouseHeld[0] = true;
    frame();
    input->state().mouseHeld[0] = false;
    frame();
    EXPECT_EQ(selected(), "Marathon");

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

TEST_F(GameMenu, QuitReturnsToTheMenu) {
    open();
    click("Quit");
    frame();
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(shown("Menu"));
    EXPECT_EQ(selected(), "Single");
}

} // namespace
