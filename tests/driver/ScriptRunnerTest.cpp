/*
 * Plays short driver scripts through a real engine, and checks what reaches gameplay and the user
 * interface. The fixture builds a scene with a button and a component that logs the input it
 * reads. play() then parses the text, puts the runner's input source into the engine and
 * alternates engine.frame() with the runner's afterFrame() until the script is over. Frame
 * counter, log, output stream and click count belong to the fixture, so a second play() in one
 * test continues from where the first one stopped.
 */
#include "driver/ScriptRunner.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Input;

/// Writes down, frame by frame, what gameplay sees of the input.
struct GameplayProbe : engine::Component {
    // Both pointers are dereferenced without a check, so build() sets them before the first frame
    // runs. They point into the fixture, which owns the log and the frame counter.
    std::vector<std::string>* log = nullptr;
    const long* frame = nullptr;

    void note(const std::string& what) const { log->push_back(std::to_string(*frame) + " " + what); }
    static std::string at(engine::Vec2 p) {
        // The cast drops the fraction, which keeps the log entries short: 320.0 and 90.0 become
        // "320,90".
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    void update() override {
        if (Input::getKeyDown(engine::Key::Space)) note("space down");
        if (Input::getKeyUp(engine::Key::Space)) note("space up");
        // Uses the held state rather than the press, so the log gets one entry per frame and shows
        // how long the key stayed down.
        if (Input::getKey(engine::Key::M)) note("m held");
        if (Input::getMouseButtonDown(0)) note("mouse down at " + at(Input::mousePosition()));
        if (Input::getMouseButtonUp(0)) note("mouse up");
        for (int i = 0; i < Input::touchCount(); ++i) {
            const engine::Touch t = Input::getTouch(i);
            // Phases between the two are not logged. How long a finger was down is read from the
            // gap between the frame numbers.
            if (t.phase == engine::TouchPhase::Began) note("touch began at " + at(t.position));
            if (t.phase == engine::TouchPhase::Ended) note("touch ended");
        }
    }
};

// A menu with one button, "Single", that swaps the menu for a "Shop" screen; on a screen half the size of
// the reference, so that every point the script gives must be scaled.
struct ScriptedGame : ::testing::Test {
    engine::Engine engine;
    std::ostringstream out;
    std::vector<std::string> log;
    long frame = 0;
    int clicks = 0;

    ScriptedGame() {
        // The size is global state and must be set before the scene is built and laid out. It is
        // half of 1280x720 in both directions, so a script point (640, 360) lands on (320, 180).
        engine::Screen::setSize(640, 360);
        engine.registerScene(1, [this](engine::Engine&) { build(); });
        engine.loadSceneNow(1);
    }
    // Restores the full size, because the setting outlives the fixture and would otherwise carry
    // over into later tests of the same process.
    ~ScriptedGame() override { engine::Screen::setSize(1280, 720); }

    void build() {
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        engine.createObject("EventSystem").addComponent<engine::EventSystem>();
        GameObject& menu = screen("Menu", canvas);
        GameObject& shop = screen("Shop", canvas);
        shop.setActive(false);
        GameObject& single = engine.createObject("Single", &menu);
        single.addComponent<engine::RectTransform>().setAnchored({0.0f, 0.0f}, {1000.0f, 600.0f},
                                                                 {200.0f, 80.0f});
        single.addComponent<engine::Image>();
        // The handler runs long after build() has returned. It refers to the two screen objects
        // themselves, not to the local names, so it works for as long as the scene is loaded.
        single.addComponent<engine::Button>().onClick.add([this, &menu, &shop] {
            ++clicks;
            menu.setActive(false);
            shop.setActive(true);
        });
        auto& probe = engine.createObject("Gameplay").addComponent<GameplayProbe>();
        probe.log = &log;
        probe.frame = &frame;
    }
    GameObject& screen(const char* name, GameObject& canvas) {
        GameObject& o = engine.createObject(name, &canvas);
        o.addComponent<engine::RectTransform>().setStretched();
        return o;
    }

    /// Runs the script to its end (at most `limit` frames); the runner, for its outcome.
    std::unique_ptr<driver::ScriptRunner> play(const char* script, long limit = 600) {
        auto runner =
            std::make_unique<driver::ScriptRunner>(engine, driver::parseScript(script), out, nullptr);
        engine.input().setSource(runner->makeInput());
        // The limit applies to the fixture's running frame count, not to this call alone. A second
        // play() gets only what the first one left over.
        while (frame < limit) {
            // Counted before the frame runs, so the probe's entries start at 1.
            ++frame;
            engine.frame(1.0f / 60.0f);
            if (runner->afterFrame()) break;
        }
        return runner;
    }
};

// Adds up the frames each action takes: the key press uses 1 and 2, keydown 3, the wait 4 to 6,
// keyup 7, the click 8 and 9, the touch 10 to 13 and the dump 14.
TEST_F(ScriptedGame, ActionsFollowEachOtherFrameByFrameAndGameplaySeesThemAsRealInput) {
    const auto runner = play("key space\n"
                             "keydown m\n"
                             "frames 3\n"
                             "keyup m\n"
                             "click 640 180   # away from the button\n"
                             "touch 320 360 0.05\n"
                             "dump\n");
    EXPECT_EQ(runner->exitCode(), 0) << runner->failure();
    const std::vector<std::string> expected = {
        "1 space down", "2 space up", "3 m held", "4 m held", "5 m held", "6 m held",
        // the reference's (640, 180) on a 640x360 screen
        "8 mouse down at 320,90", "9 mouse up", "10 touch began at 160,180",
        // down for three frames of 1/60 s, 0.05 s of game time
        "13 touch ended"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(frame, 14) << "the dump takes the frame after the finger lifted";
    // Parsing the whole stream as one value works because the script dumps once.
    const nlohmann::json dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["active"], nlohmann::json({"Canvas/Menu"}));
    EXPECT_EQ(clicks, 0);
}

// With the bot on, keys and clicks from the script must still come through and must not stick.
// "bot on" takes frame 1, which shifts the keydown to frame 2; keyup on frame 5 ends the held
// entries.
TEST_F(ScriptedGame, WhatTheScriptLetsGoIsLetGoWhileTheBotPlays) {
    const auto runner = play("bot on\n"
                             "keydown m\n"
                             "frames 2\n"
                             "keyup m\n"
                             "click 640 180\n"
                             "frames 3\n");
    EXPECT_EQ(runner->exitCode(), 0) << runner->failure();
    const std::vector<std::string> expected = {"2 m held", "3 m held", "4 m held", "6 mouse down at 320,90",
                                               "7 mouse up"};
    EXPECT_EQ(log, expected);
}

TEST_F(ScriptedGame, TapPressesTheNamedButtonThroughTheUiAndFailsWhenItIsGone) {
    const auto runner = play("wait Single\n"
                             "tap Single\n"
                             "dump\n"
                             "tap Menu/Single\n"
                             "dump\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty()) << "the user interface took the click: " << testing::PrintToString(log);
    EXPECT_EQ(nlohmann::json::parse(out.str())["active"], nlohmann::json({"Canvas/Shop"}));
    EXPECT_EQ(runner->exitCode(), 3);
    EXPECT_EQ(runner->failure(), "line 4: tap 'Menu/Single': no active, interactable button of that name");
    EXPECT_EQ(out.str().find('\n'), out.str().size() - 1) << "nothing runs after the failure: " << out.str();
}

TEST_F(ScriptedGame, AWaitGivesUpAfterItsGameTimeAndSaysWhatItWaitedFor) {
    const auto runner = play("# a comment line, then a blank one\n\nwait Shop 0.5\n");
    EXPECT_EQ(runner->exitCode(), 3);
    EXPECT_EQ(runner->failure(),
              "line 3: wait 'Shop': nothing of that name was ready after 0.5 s");
    EXPECT_GE(engine.timeState().time, 0.5f);
    // The upper bound leaves one and a half frames of slack: 0.5 s is 30 frames of 1/60 s, and the
    // wait may end a frame late but not two.
    EXPECT_LT(engine.timeState().time, 0.5f + 1.5f / 60.0f);

    // Without the quit, the last line would wait for the inactive Shop far longer than play()
    // keeps running, and over() would be false.
    const auto found = play("sleep 0.25\nwait Menu 0.1\nquit\nwait Shop\n");
    EXPECT_EQ(found->exitCode(), 0) << found->failure();
    EXPECT_TRUE(found->over()) << "quit ends the script before its last line";
}

} // namespace
