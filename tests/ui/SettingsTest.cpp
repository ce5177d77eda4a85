// The settings screen and the settings in the preferences store.
#include "ui/Settings.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/ObjectNames.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

using game::Settings;
using testsupport::GameMenu;

TEST(SettingsStore, EachDamagedEntryFallsBackToItsDefaultAndTheRestStillCount) {
    struct Case {
        const char* json;
        Settings expected;
    };
    // Volumes count as whole numbers from 0 to 100, so -1, 101 and 12.5 are dropped. Switches take
    // only the numbers 0 and 1; true, false, 2 and -1 leave the default. Width and height stand or
    // fall together: 1600 with a height of 100 loses both. Sizes of 320x240 and 8192x8192 still
    // pass, while a height of 8193 does not.
    const Case cases[] = {
        {"{}", Settings{}},
        {R"({"settings.sfxVolume": 35, "settings.musicVolume": 0, "settings.fullscreen": 1,
             "settings.windowWidth": 1600, "settings.windowHeight": 900, "settings.ghost": 0})",
         Settings{35, 0, true, 1600, 900, false}},
        {R"({"settings.sfxVolume": "loud", "settings.musicVolume": 101, "settings.fullscreen": 2,
             "settings.windowWidth": 1600, "settings.windowHeight": 100, "settings.ghost": 2})",
         Settings{}},
        {R"({"settings.sfxVolume": -1, "settings.musicVolume": 12.5, "settings.fullscreen": true,
             "settings.windowWidth": 99999999999, "settings.windowHeight": 900, "settings.ghost": "off"})",
         Settings{}},
        {R"({"settings.sfxVolume": 100, "settings.musicVolume": 55, "settings.fullscreen": [0],
             "settings.windowWidth": 320, "settings.windowHeight": 240, "settings.ghost": -1})",
         Settings{100, 55, false, 320, 240}},
        {R"({"settings.windowWidth": 8192, "settings.windowHeight": 8192})",
         Settings{100, 70, false, 8192, 8192}},
        {R"({"settings.windowWidth": 16384, "settings.windowHeight": 900})", Settings{}},
        {R"({"settings.windowWidth": 1600, "settings.windowHeight": 8193})", Settings{}},
        {R"({"settings.ghost": false})", Settings{}},
        {R"({"settings.ghost": 1})", Settings{}},
    };
    for (const Case& c : cases) {
        platform::StorageFake storage;
        // The file has to be in place before Prefs is built over the storage, just as a real start
        // finds it.
        storage.writeFile(storage.dataPath() + "/" + platform::Prefs::kFileName, c.json);
        platform::Prefs prefs(storage);
        const Settings s = Settings::load(&prefs);
        // Fields are compared one at a time, so a failure names the field and prints the JSON that
        // caused it.
        EXPECT_EQ(s.sfxVolume, c.expected.sfxVolume) << c.json;
        EXPECT_EQ(s.musicVolume, c.expected.musicVolume) << c.json;
        EXPECT_EQ(s.fullscreen, c.expected.fullscreen) << c.json;
        EXPECT_EQ(s.windowWidth, c.expected.windowWidth) << c.json;
        EXPECT_EQ(s.windowHeight, c.expected.windowHeight) << c.json;
        EXPECT_EQ(s.ghost, c.expected.ghost) << c.json;
    }
    // Without a store, load must still return usable settings.
    EXPECT_EQ(Settings::load(nullptr).musicVolume, Settings::kDefaultMusicVolume);
}

TEST(SettingsStore, AClosedWindowKeepsItsSizeUnlessFullscreenOrSizedForOneLaunch) {
    struct Case {
        const char* what;
        bool fullscreen;
        bool oneOffSize;
        Settings expected; // from a store that remembered 1600x900 in a window
    };
    // All four combinations of the two flags. The fullscreen flag is kept in each of them, but the
    // new size only when both are false.
    const Case cases[] = {
        {"a window", false, false, Settings{100, 70, false, 800, 600}},
        {"fullscreen", true, false, Settings{100, 70, true, 1600, 900}},
        {"--size", false, true, Settings{100, 70, false, 1600, 900}},
        {"--size, then fullscreen", true, true, Settings{100, 70, true, 1600, 900}},
    };
    for (const Case& c : cases) {
        // 1600x900 differs from the 800x600 passed below, so the result shows which of the two
        // sizes survived.
        Settings s{100, 70, false, 1600, 900};
        s.keepWindow(c.fullscreen, 800, 600, c.oneOffSize);
        EXPECT_EQ(s.fullscreen, c.expected.fullscreen) << c.what;
        EXPECT_EQ(s.windowWidth, c.expected.windowWidth) << c.what;
        EXPECT_EQ(s.windowHeight, c.expected.windowHeight) << c.what;
    }
}

/// The game's menu with a preferences store of its own beside the profile's storage.
struct SettingsScreen : GameMenu {
    // Declared before prefs, which is built over it. Members are created in this order and
    // destroyed in reverse, so the storage outlasts its user.
    platform::StorageFake prefsStorage;
    std::optional<platform::Prefs> prefs{std::in_place, prefsStorage};

    // Must happen before a test calls open(), so that the scene finds this store when it starts.
    SettingsScreen() { platform::services().prefs = &*prefs; }

    /// As a restart of the game would find the store.
    Settings reloaded() {
        // Ends the old Prefs and builds a new one on the same storage. A value that was held only
        // in memory is lost here, so what comes back was really saved.
        prefs.emplace(prefsStorage);
        platform::services().prefs = &*prefs;
        return Settings::current();
    }
    // There is no null check: the name must belong to an object in the current scene that has a
    // Slider.
    float slider(const char* name) const { return object(name)->getComponent<engine::Slider>()->value(); }
    std::string caption(const char* name) const {
        return object(name)->getComponentInChildren<engine::Text>()->text();
    }
    std::string fullscreenCaption() const { return caption(game::names::kFullscreen); }
    std::string ghostCaption() const { return caption(game::names::kGhostSwitch); }
};

TEST_F(SettingsScreen, ChangesApplyAtOnceAndOutliveARestart) {
    open();
    click("Settings");
    ASSERT_TRUE(shown(game::names::kSettingsScreen));
    EXPECT_FALSE(shown("Menu"));
    EXPECT_EQ(selected(), "SfxVolume");
    EXPECT_EQ(slider("SfxVolume"), 100.0f);
    EXPECT_EQ(slider("MusicVolume"), static_cast<float>(Settings::kDefaultMusicVolume));
    EXPECT_EQ(fullscreenCaption(), "OFF");
    EXPECT_EQ(ghostCaption(), "ON");

    key(engine::Key::Left); // a tenth of the range per press
    key(engine::Key::Left);
    // Two presses take the slider from 100 to 90 and then 80. The bus takes a fraction, hence 80 /
    // 100 = 0.8.
    EXPECT_EQ(slider("SfxVolume"), 80.0f);
    EXPECT_FLOAT_EQ(mixer->busVolume(engine::Bus::Effects), 0.8f) << "applied at once";
    key(engine::Key::Down);
    EXPECT_EQ(selected(), "MusicVolume");
    // A press at the track's left quarter sets the music there.
    const engine::RectTransform::Rect track =
        object("MusicVolume")->getComponent<engine::RectTransform>()->canvasRect();
    // Pointer y and canvas y run in opposite directions, so the centre is mirrored at the height
    // of 720: a centre at 300 becomes 420.
    input->state().pointer = {track.x + track.w * 0.25f, 720.0f - track.center().y};
    // Held for one frame and released in the next, so the press is over before the next click
    // begins.
    input->state().mouseHeld[0] = true;
    frame();
    input->state().mouseHeld[0] = false;
    frame();
    const float music = slider("MusicVolume");
    // The limits leave room around the nominal 25. The value actually reached is kept in music and
    // used for the later checks.
    EXPECT_GT(music, 10.0f);
    EXPECT_LT(music, 35.0f);
    EXPECT_FLOAT_EQ(mixer->busVolume(engine::Bus::Music), music / 100.0f);
    // Empties the journal of what the slider steps left, so that front() below is the first entry
    // made by the click.
    journal.take();
    click("Fullscreen");
    EXPECT_EQ(fullscreenCaption(), "ON");
    EXPECT_EQ(journal.take().front(), "click");
    click("Ghost");
    EXPECT_EQ(ghostCaption(), "OFF");
    EXPECT_EQ(journal.take().front(), "click");

    const Settings stored = reloaded();
    EXPECT_EQ(stored.sfxVolume, 80);
    EXPECT_EQ(stored.musicVolume, static_cast<int>(music));
    EXPECT_TRUE(stored.fullscreen);
    EXPECT_FALSE(stored.ghost);
    // Reads the raw file, past Prefs. The ghost switch must be stored as the number 0, because
    // load ignores a JSON false and would turn the ghost back on.
    const std::string written = prefsStorage.readFile(prefsStorage.dataPath() + "/prefs.json");
    EXPECT_EQ(nlohmann::json::parse(written)["settings.sfxVolume"], 80);
    EXPECT_EQ(nlohmann::json::parse(written)["settings.ghost"], 0);

    // The next start: a fresh scene on the same store shows and applies what was saved.
    mixer->setBusVolume(engine::Bus::Effects, 1.0f);
    click("Back");
    frame();
    ASSERT_TRUE(shown("Menu"));
    // The bus was just set to 1.0 by hand, so 0.8 can only come from the fresh scene applying the
    // stored volume.
    EXPECT_FLOAT_EQ(mixer->busVolume(engine::Bus::Effects), 0.8f);
    click("Settings");
    EXPECT_EQ(slider("SfxVolume"), 80.0f);
    EXPECT_EQ(fullscreenCaption(), "ON");
    EXPECT_EQ(ghostCaption(), "OFF");
}

} // namespace
