/*
 * Drives the menu's Back, Quit and Mute buttons in a test scene and checks their effects: journal
 * entries, quit request, scene rebuilds, saved mute value and sprite shown. Each fixture stores a
 * populate function that creates its button, and load() must come before a test uses that button.
 * LeavingButton loads in its constructor; MuteSwitch leaves loading to the tests, so that one can
 * put a save file in place first. Taking the journal empties it, so a later check sees just the
 * newer entries.
 */
#include "support/MenuScene.hpp"
#include "ui/menu/Back.hpp"
#include "ui/menu/Mute.hpp"
#include "ui/menu/Quit.hpp"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string>;
using testsupport::MenuScene;

std::shared_ptr<engine::Texture> pixel() {
    return std::make_shared<engine::Texture>(1, 1);
}

// Back and Quit leave their screen the same way: click, event, panel hidden, the game scene built anew.
struct LeaveCase {
    const char* button;
    const char* event;
};

class LeavingButton : public MenuScene, public ::testing::WithParamInterface<LeaveCase> {
protected:
    LeavingButton() {
        // Runs again when Back reloads the scene, so it has to create and wire the button from
        // scratch.
        populate = [this] {
            engine::Button& b = button(GetParam().button, {640, 360}, menu);
            // Wrapping in std::string compares the text; two plain char pointers would compare
            // addresses.
            if (GetParam().button == std::string("Back")) {
                auto& back = b.gameObject().addComponent<game::Back>();
                b.onClick.add([&back] { back.back(); });
            } else {
                auto& quit = b.gameObject().addComponent<game::Quit>();
                b.onClick.add([&quit] { quit.quit(); });
            }
        };
        load();
    }
    void clickButton() {
        pointerAt({640, 360});
        mouseHeld(true);
        frame();
        mouseHeld(false);
        frame(); // the release: the button acts, and the scene reloads at the end of this frame
    }
};

TEST_P(LeavingButton, ClicksReportsAndLeavesTheMenuBackReloadingQuitEndingTheGame) {
    const bool back = GetParam().button == std::string("Back");
    // The reload points menu at a new object, so this reference keeps track of the first one: it
    // turns false after Back and stays true after Quit.
    engine::Ref<engine::GameObject> oldMenu(menu);
    clickButton();
    frame();
    EXPECT_EQ(journal.take(), (Entries{"click", std::string("Button:") + GetParam().event}));
    EXPECT_EQ(builds, back ? 2 : 1);
    EXPECT_EQ(static_cast<bool>(oldMenu), !back) << "Back reloads the scene";
    EXPECT_TRUE(menu->activeInHierarchy()) << "the menu shows until the game ends";
    EXPECT_EQ(engine.quitRequested(), !back) << "with no ad to show, Quit ends the game at once";
}

TEST_P(LeavingButton, MutedTheEventStillGoesOutWithoutAClick) {
    profile().mute = 1;
    auto* leaving = engine.find(GetParam().button);
    ASSERT_NE(leaving, nullptr);
    // Calls the component directly, without pointer input. populate adds one of the two, so the
    // other lookup gives null and is skipped.
    if (auto* back = leaving->getComponent<game::Back>()) back->back();
    if (auto* quit = leaving->getComponent<game::Quit>()) quit->quit();
    frame();
    EXPECT_EQ(journal.take(), (Entries{std::string("Button:") + GetParam().event}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingButton,
                         ::testing::Values(LeaveCase{"Back", "Back"}, LeaveCase{"Quit", "Quit"}),
                         [](const auto& info) { return std::string(info.param.button); });

class MuteSwitch : public MenuScene {
protected:
    MuteSwitch() {
        muteSprite = engine::Sprite(pixel(), "sound_off");
        notSprite = engine::Sprite(pixel(), "sound_on");
        populate = [this] {
            engine::Button& b = button("Mute", {640, 360}, menu);
            sw = &b.gameObject().addComponent<game::Mute>();
            sw->mute = muteSprite;
            sw->not_ = notSprite;
            image = b.gameObject().getComponent<engine::Image>();
        };
    }
    std::string shown() const { return image->sprite.name(); }

    engine::Sprite muteSprite;
    engine::Sprite notSprite;
    // Both pointers are set by populate and stay null until load() has run.
    game::Mute* sw = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(MuteSwitch, OffClicksFirstAndReportsOnOnPlaysNothingAndReportsOffBothSave) {
    load();
    EXPECT_EQ(shown(), "sound_on");

    sw->toggleMute();
    // ON refers to the mute, not the sound: going from 0 to 1 reports ON and shows sound_off.
    EXPECT_EQ(journal.take(), (Entries{"click", "Button:Mute:ON", "save mute=1"}));
    EXPECT_EQ(profile().mute, 1);
    EXPECT_EQ(shown(), "sound_off");

    sw->toggleMute();
    EXPECT_EQ(journal.take(), (Entries{"Button:Mute:OFF", "save mute=0"}));
    EXPECT_EQ(profile().mute, 0);
    EXPECT_EQ(shown(), "sound_on");
}

TEST_F(MuteSwitch, AnyNonZeroValueIsOffAndTheSavedStateIsShownWhenTheButtonIsEnabled) {
    game::GameData saved;
    // The table holds pointers to members, so this writes 7 into the field listed as mute. The
    // file must be stored before load() for the button to start from it.
    saved.*game::GameData::members()[testsupport::profileFieldIndex("mute")].asInt = 7;
    storage.files["/data/ZOPH.dat"] = game::SaveFile::encode(saved);
    load();
    EXPECT_EQ(shown(), "sound_off") << "the switch comes back from the save file";

    profile().mute = 0; // changed behind the button's back: shown when the button is enabled again
    menu->setActive(false);
    EXPECT_EQ(shown(), "sound_off");
    menu->setActive(true);
    EXPECT_EQ(shown(), "sound_on");

    profile().mute = 7;
    sw->toggleMute();
    // Toggling 7 gives 0, not 1: it counts as muted, so no click is journalled.
    EXPECT_EQ(journal.take(), (Entries{"Button:Mute:OFF", "save mute=0"}));
}

TEST_F(MuteSwitch, WithoutAProfileItDoesNothing) {
    load();
    engine.destroy(game::UserData::Instance->gameObject());
    sw->toggleMute();
    EXPECT_TRUE(journal.take().empty());
    EXPECT_EQ(shown(), "sound_on");
}

} // namespace
