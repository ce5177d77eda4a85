// The play button's start of a run in the real game scene, in each mode, reached through the menu's buttons.
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "profile/SaveFile.hpp"
#include "shop/ShopSetup.hpp"
#include "support/GameMenu.hpp"
#include "ui/flight/OffsetChange.hpp"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using SM = game::ScoreManager;
using testsupport::GameMenu;

// The powerups the run itself holds, in the order of the profile's bought(i). They are static, so
// they outlive the scene and can be compared after the menu is opened again.
std::array<int, 6> runCopies() {
    return {SM::bought0, SM::bought1, SM::bought2, SM::bought3, SM::bought4, SM::bought5};
}

// Lets a test compare three views of one start: the live profile, the file last saved, and the
// objects of the running scene.
struct RunStartInScene : GameMenu {
    /// Gives the live profile these powerups and this hero, and saves it.
    void own(const std::array<int, 6>& powerups, int chero = 0) {
        for (int i = 0; i < 6; ++i) profile().setBought(i, powerups[static_cast<std::size_t>(i)]);
        profile().chero = chero;
        profile().Save();
        // Drops what was logged so far, so that the next take() holds only what the test does from
        // here on.
        journal.take();
    }
    /// The profile as the fake disk holds it.
    game::GameData saved() const {
        std::string error;
        // at() throws if nothing was ever saved. A file that does not decode is reported by the
        // check below, and default data is returned so that the caller can go on.
        auto data = game::SaveFile::decode(storage.files.at("/data/ZOPH.dat"), error);
        EXPECT_TRUE(data) << error;
        return data ? data.value() : game::GameData{};
    }
    int savedField(const char* name) const {
        // Finds the field's row in the member table by name and reads it through the row's pointer
        // to an int member, so it serves int fields only.
        return saved().*game::GameData::members()[testsupport::profileFieldIndex(name)].asInt;
    }
    game::CameraFollow& follow() const {
        return *engine.findWithTag("MainCamera")->getComponent<game::CameraFollow>();
    }
    bool coinsOn() const {
        // No object with this tag counts as coins off. Otherwise both components must be enabled,
        // so one alone is not enough.
        engine::GameObject* run = engine.findWithTag("ScoreM");
        return run && run->getComponent<game::AddCoins>()->enabled() &&
               run->getComponent<game::AddCoinsLast>()->enabled();
    }
};

TEST_F(RunStartInScene, EachModeStartsItsOwnWay) {
    struct Case {
        const char* modeButton;
        int bought4;
        float koef;
        const char* event;
        bool singlePlayer;
    };
    // Levels 1 and 2 raise the camera factor from 0.4 to 0.5 and 0.6, and level 3 falls back to
    // 0.4. In Trial and Marathon it stays 0.4 whatever is owned.
    const Case cases[] = {
        {"Single", 0, 0.4f, "Button:Go:Single", true}, {"Single", 1, 0.5f, "Button:Go:Single", true},
        {"Single", 2, 0.6f, "Button:Go:Single", true}, {"Single", 3, 0.4f, "Button:Go:Single", true},
        {"Trial", 1, 0.4f, "Button:Go:Trial", false},  {"Marathon", 2, 0.4f, "Button:Go:Marathon", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modeButton) + " bought4=" + std::to_string(c.bought4));
        open();
        const std::array<int, 6> owned{1, 2, 1, 1, c.bought4, 2};
        own(owned, 2);
        // Both counts are read after own(), which itself saves, and before the first click, so the
        // differences below belong to the start alone.
        const int games = profile().tgames;
        const int writes = storage.writes;
        click(c.modeButton);
        EXPECT_TRUE(shown("HeroSelect"));
        EXPECT_FALSE(shown("Menu"));
        EXPECT_EQ(selected(), "Play");
        EXPECT_EQ(game::ShopSetup::Instance->currentAnimal, 2) << "the shop opens on the chosen hero";
        click("Play");
        frame(); // the camera starts

        EXPECT_EQ(profile().tgames, games + 1) << "one game per press, in every mode";
        EXPECT_FLOAT_EQ(follow().lerpKoefX, c.koef);
        EXPECT_FLOAT_EQ(follow().lerpKoefY, c.koef);
        EXPECT_TRUE(follow().enabled());
        const auto events = journal.take();
        EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end());
        EXPECT_FALSE(shown("HeroSelect"));
        EXPECT_FALSE(shown("menuBackdrop")) << "the menu background is hidden";
        EXPECT_TRUE(shown("fonas"));
        EXPECT_TRUE(engine.findWithTag("Fonas")->getComponentInChildren<game::OffsetChange>()->enabled());
        const game::RunStage* stage = game::RunStage::find(engine);
        ASSERT_NE(stage, nullptr);
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(stage->rigs[kind]->activeInHierarchy(), kind == 2) << "the chosen pug only, " << kind;
        EXPECT_EQ(shown("ChallengePanel"), c.singlePlayer);
        EXPECT_EQ(shown("TurnPanel"), !c.singlePlayer);
        EXPECT_EQ(shown("ingame"), !c.singlePlayer) << "two-player shows the HUD at once";
        EXPECT_EQ(coinsOn(), c.singlePlayer);
        if (c.singlePlayer) {
            EXPECT_EQ(runCopies(), owned) << "the run holds what was bought";
            // The powerups must be gone from the live profile and from the file. If only the live
            // copy were cleared, loading the file would bring them back.
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(profile().bought(i), 0) << i;
                EXPECT_EQ(savedField(("bought" + std::to_string(i)).c_str()), 0) << i;
            }
            EXPECT_EQ(savedField("tgames"), games + 1);
        } else {
            // The game was still counted above, so in these modes the higher tgames is at this
            // point in the live profile only.
            EXPECT_EQ(storage.writes, writes) << "a two-player start saves nothing";
            EXPECT_EQ(profile().bought(4), c.bought4) << "and uses up nothing";
        }
    }
}

TEST_F(RunStartInScene, ATrialAfterASingleRunKeepsThatRunsPowerups) {
    open();
    const std::array<int, 6> owned{1, 1, 1, 1, 2, 2};
    own(owned);
    click("Single");
    click("Play");
    ASSERT_EQ(runCopies(), owned);
    // Opening the menu again leaves the static run copies alone, so the trial starts with those of
    // the single run still in place.
    open(); // back at the menu, as after the run
    click("Trial");
    click("Play");
    EXPECT_EQ(SM::multi, 1);
    EXPECT_EQ(runCopies(), owned);
    frame();
    // The run copy of powerup 4 is still 2, which would give 0.6 in a single run.
    EXPECT_FLOAT_EQ(follow().lerpKoefX, 0.4f) << "only the camera is fixed in two-player mode";
}

TEST_F(RunStartInScene, TheStartPanelsLetTheCountdownRunOnATap) {
    // The challenge panel goes on the mouse button's release, the turn panel already on its press.
    enum class Tap { Space, MouseRelease, MousePress, Finger };
    struct Case {
        const char* mode;
        const char* panel;
        Tap tap;
    };
    for (const Case c :
         {Case{"Single", "ChallengePanel", Tap::Space}, Case{"Single", "ChallengePanel", Tap::Finger},
          Case{"Single", "ChallengePanel", Tap::MouseRelease}, Case{"Trial", "TurnPanel", Tap::MousePress},
          Case{"Marathon", "TurnPanel", Tap::Space}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(static_cast<int>(c.tap)));
        open();
        click(c.mode);
        click("Play");
        ASSERT_TRUE(shown(c.panel));
        // Half a second for the click on Play to die away, so that the panel is seen to wait for a
        // new tap.
        frames(30);
        EXPECT_TRUE(shown(c.panel)) << "the press on Play does not dismiss it";
        const game::counter* countdown = game::RunStage::find(engine)->countdown.get();
        EXPECT_FALSE(countdown->enabled());
        input->state().pointer = {640.0f, 600.0f};
        switch (c.tap) {
        case Tap::Space:
            key(engine::Key::Space);
            break;
        case Tap::MouseRelease:
            // Only the held state is set. Press and release come from its change between frames,
            // so each needs a frame of its own.
            input->state().mouseHeld[0] = true;
            frame();
            EXPECT_TRUE(shown(c.panel)) << "a press alone does not dismiss it";
            input->state().mouseHeld[0] = false;
            frame();
            break;
        case Tap::MousePress:
            // The panel must go in this one frame. The button is let go without running another,
            // so the checks below are made before any release is seen.
            input->state().mouseHeld[0] = true;
            frame();
            input->state().mouseHeld[0] = false;
            break;
        case Tap::Finger:
            input->state().touchSupported = true;
            // One frame with a finger that has just landed, then one with no touches, so the tap
            // is over before the checks.
            input->state().touches = {{0, {640.0f, 600.0f}, engine::TouchPhase::Began}};
            frame();
            input->state().touches.clear();
            frame();
            break;
        }
        EXPECT_FALSE(shown(c.panel));
        EXPECT_TRUE(shown("ingame"));
        EXPECT_TRUE(countdown->enabled());
        // The same input serves the next case, which must not start in touch mode.
        input->state().touchSupported = false;
    }
}

} // namespace
