/*
 * Drives the achievements and leaderboard screens through scripted keys and the mouse wheel. The
 * fixture loads a scene holding just an event system and fills a record by hand. Each test shows a
 * screen from that record, runs a frame, and then reads the labels from the driver's state dump or
 * follows the selection and the scroll position. A screen counts as closed when its texts or its
 * scroll list can no longer be found.
 */
#include "scenes/menu/GameServicesScreen.hpp"

#include "driver/StateDump.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/tables/AchievementTexts.hpp"
#include "game/tables/GameServiceIds.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::GameServiceIds;
using Screen = platform::GameServices::Screen;

class GameServicesScreenTest : public ::testing::Test {
protected:
    GameServicesScreenTest() {
        engine::Screen::setSize(1280, 720);
        auto source = std::make_unique<engine::ScriptedInput>();
        input = source.get();
        engine.input().setSource(std::move(source));
        // The screens are worked through the selection and the pointer, so the scene needs an
        // event system before one is shown.
        engine.registerScene(
            1, [](engine::Engine& e) { e.createObject("EventSystem").addComponent<engine::EventSystem>(); });
        engine.loadSceneNow(1);
        engine.frame(0.02f);

        // One achievement is complete with a date and one is partly done without. The rest are
        // absent from the record, which gives the rows three cases to show.
        record.achievements[std::string(GameServiceIds::achievement_500_meters_mark)] = {
            100.0, "2026-12-20T08:00:00.000Z"};
        record.achievements[std::string(GameServiceIds::achievement_100_meters_height)] = {40.0,
                                                                                           std::nullopt};
        // The two equal distances have to stay separate rows. Their times sit at the last and
        // first millisecond of a day, so any shift of time zone would print a different date.
        record.leaderboards[std::string(GameServiceIds::leaderboard_distance)] = {
            {612, "2026-12-21T10:00:00.000Z"},
            {305, "2026-12-19T23:59:59.999Z"},
            {305, "2026-12-22T00:00:00.000Z"}};
        // A larger score on a foreign board: it would head the list if the boards were mixed.
        record.leaderboards["some_other_board"] = {{9999, "2026-12-01T00:00:00.000Z"}};
    }

    /// The texts the script's `dump` shows under the screen, in order.
    std::vector<std::string> texts(const std::string& screen) const {
        std::vector<std::string> out;
        const nlohmann::json dump = driver::dumpState(engine);
        for (const auto& t : dump["texts"]) {
            const std::string path = t["path"];
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The slash keeps out objects whose names merely begin with the screen's name.
            if (path.rfind(screen + "/", 0) == 0) out.push_back(t["text"]);
        }
        return out;
    }
    // One frame with the key down and one with it up, so that calling this twice with the same key
    // makes two separate presses.
    void key(engine::Key k) {
        input->state().key(k) = true;
        engine.frame(0.02f);
        input->state().key(k) = false;
        engine.frame(0.02f);
    }

    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
    platform::GameServicesRecord record;
};

TEST_F(GameServicesScreenTest, AchievementsShowEveryOneInTableOrderWithProgressStateAndDate) {
    scenes::showGameServicesScreen(engine, Screen::Achievements, record);
    engine.frame(0.02f);
    const std::vector<std::string> shown = texts("ServicesAchievements");
    // Title, four labels per achievement, the back button.
    ASSERT_EQ(shown.size(), 1 + 4 * std::size(game::kAchievementTexts) + 1);
    // Row i starts at index 1 + 4 * i, after the title, and holds the name, the description, the
    // percentage and the state in that order.
    for (std::size_t i = 0; i < std::size(game::kAchievementTexts); ++i) {
        EXPECT_EQ(shown[1 + 4 * i], game::kAchievementTexts[i].name);
        EXPECT_EQ(shown[2 + 4 * i], game::kAchievementTexts[i].description);
    }
    // 500 m is the second row, 100 m height the sixth.
    EXPECT_EQ((std::vector<std::string>(shown.begin() + 7, shown.begin() + 9)),
              (std::vector<std::string>{"100%", "UNLOCKED 2026-12-20"}));
    // The sixth row has index 5 and starts at 1 + 4 * 5 = 21, so its percentage and state are at
    // 23 and 24. The end of the range, 25, is not included.
    EXPECT_EQ((std::vector<std::string>(shown.begin() + 23, shown.begin() + 25)),
              (std::vector<std::string>{"40%", "LOCKED"}));
    EXPECT_EQ((std::vector<std::string>(shown.begin() + 3, shown.begin() + 5)),
              (std::vector<std::string>{"0%", "LOCKED"}))
        << "an achievement the store never heard of is locked at 0%";
}

TEST_F(GameServicesScreenTest, LeaderboardListsTheDistancesBestFirstWithTheBestMarked) {
    scenes::showGameServicesScreen(engine, Screen::Leaderboards, record);
    engine.frame(0.02f);
    EXPECT_EQ(texts("ServicesLeaderboard"),
              (std::vector<std::string>{"BEST DISTANCES", "1.", "612 m", "2026-12-21", "YOUR BEST", "2.",
                                        "305 m", "2026-12-19", "3.", "305 m", "2026-12-22", "BACK"}));

    // Empties the record so that the next screen built from it has no distances to list.
    record.leaderboards.clear();
    key(engine::Key::Enter); // the back button is selected: it closes the screen
    EXPECT_TRUE(texts("ServicesLeaderboard").empty());
    scenes::showGameServicesScreen(engine, Screen::Leaderboards, record);
    engine.frame(0.02f);
    EXPECT_EQ(
        texts("ServicesLeaderboard"),
        (std::vector<std::string>{"BEST DISTANCES", "NO DISTANCES YET: FLY A SINGLE-PLAYER JUMP", "BACK"}));
}

TEST_F(GameServicesScreenTest, TheWheelScrollsTheListAndBackClosesIt) {
    scenes::showGameServicesScreen(engine, Screen::Achievements, record);
    engine.frame(0.02f);
    auto* list = engine.findObjectOfType<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
    // The middle of the screen, so that the wheel acts on the list under the pointer.
    input->state().pointer = {640.0f, 360.0f};
    // Far more than the list can travel, so the position has to stop at exactly 0, the bottom,
    // where 1 is the top.
    input->state().wheel = -100.0f;
    engine.frame(0.02f);
    input->state().wheel = 0.0f;
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.0f) << "scrolled to the last rows";
    // Enter still reaches the back button, because scrolling by wheel leaves the selection alone.
    key(engine::Key::Enter);
    EXPECT_EQ(engine.findObjectOfType<engine::ScrollRect>(), nullptr) << "back closes the screen";
}

TEST_F(GameServicesScreenTest, EscapeClosesEitherScreenWhateverIsSelected) {
    for (const Screen screen : {Screen::Achievements, Screen::Leaderboards}) {
        scenes::showGameServicesScreen(engine, screen, record);
        engine.frame(0.02f);
        ASSERT_NE(engine.findObjectOfType<engine::ScrollRect>(), nullptr);
        key(engine::Key::Left); // the achievements: off Back, onto the first row
        key(engine::Key::Escape);
        EXPECT_EQ(engine.findObjectOfType<engine::ScrollRect>(), nullptr) << "Escape is the screen's Back";
    }
}

TEST_F(GameServicesScreenTest, ArrowKeysWalkEveryRowAndTheListFollows) {
    scenes::showGameServicesScreen(engine, Screen::Achievements, record);
    engine.frame(0.02f);
    auto* list = engine.findObjectOfType<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    // Asks the event system anew on each call, since every key press may move the selection.
    const auto selected = [] { return engine::EventSystem::current()->currentSelectedGameObject(); };
    ASSERT_EQ(selected()->name(), "Back");
    key(engine::Key::Left);
    // The selectable object is a child of its row, and the row carries the achievement's name,
    // hence the step to the parent.
    EXPECT_EQ(selected()->parent()->name(), game::kAchievementTexts[0].name);
    for (std::size_t i = 1; i < std::size(game::kAchievementTexts); ++i) {
        key(engine::Key::Down);
        // Fatal, because after one wrong step every later row would be off as well.
        ASSERT_EQ(selected()->parent()->name(), game::kAchievementTexts[i].name) << "row " << i;
    }
    EXPECT_LT(list->verticalNormalizedPosition(), 0.01f) << "the last row is in view";
    key(engine::Key::Down);
    // Row 24 is the last of 25, so the extra Down must leave the selection where it was instead of
    // wrapping or jumping to the back button.
    EXPECT_EQ(selected()->parent()->name(), game::kAchievementTexts[24].name) << "nothing below the last row";
    // From row 24, 24 steps up lead to row 0, and the list has to scroll back along with them.
    for (int i = 0; i < 24; ++i) key(engine::Key::Up);
    EXPECT_EQ(selected()->parent()->name(), game::kAchievementTexts[0].name);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "back at the top";
}

} // namespace
