/*
 * Plays the sandbox scene without a window, by writing pointer and key states into a scripted
 * input and stepping frames of 1/60 s. The engine sees input only when a frame runs, so a click or
 * key press takes two frames, one held and one released. The fixture tests then compare the smoke,
 * slider and readout with what the input should have caused. The last test uses none of this: it
 * starts the built program as a separate process and examines the picture it writes.
 */
#include "engine/core/Engine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "sandbox/Sandbox.hpp"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vec2;

/// The dressed sandbox driven headless through scripted mouse and keys.
struct SandboxUi : ::testing::Test {
    engine::Engine engine{7};
    // Not owned: the engine takes the source over in the constructor, and this pointer stays only
    // to change its state.
    engine::ScriptedInput* input = nullptr;

    SandboxUi() {
        // Set before the scene is built, and matched by the 720 in centreOf(); change both
        // together.
        engine::Screen::setSize(1280, 720);
        auto src = std::make_unique<engine::ScriptedInput>();
        input = src.get();
        engine.input().setSource(std::move(src));
        engine.registerScene(0, sandbox::buildSandbox);
        engine.loadSceneNow(0);
        run(10);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    }
    engine::ParticleSystem& smoke() { return *engine.find("smoke")->getComponent<engine::ParticleSystem>(); }
    engine::Slider& slider() { return *engine.find("smokeSlider")->getComponent<engine::Slider>(); }
    /// Screen pixel at the middle of a user-interface object.
    Vec2 centreOf(const char* name) {
        Vec2 c = engine.find(name)->getComponent<engine::RectTransform>()->canvasRect().center();
        // Canvas y counts up from the bottom and pointer y down from the top, so a centre at
        // canvas y 100 is pixel row 620. This holds while one canvas unit is one pixel.
        return {c.x, 720.0f - c.y};
    }
    void click(Vec2 screen) {
        // The pointer moves in the same frame as the press and stays there after the release.
        input->state().pointer = screen;
        input->state().mouseHeld[0] = true;
        run(1);
        input->state().mouseHeld[0] = false;
        run(1);
    }
    void key(engine::Key k) {
        input->state().key(k) = true;
        run(1);
        input->state().key(k) = false;
        run(1);
    }
};

TEST_F(SandboxUi, PuffButtonBurstsSmokeByMouseAndByKeyboard) {
    auto* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), engine.find("puffButton")); // selected from the start

    std::size_t before = smoke().particles().size();
    click(centreOf("puffButton"));
    // A net count over the two frames of the click, in which other particles may appear or expire.
    EXPECT_GE(smoke().particles().size(), before + 39);

    before = smoke().particles().size();
    // Enter reaches the button because it is the selected object; no pointer is needed.
    key(engine::Key::Enter);
    EXPECT_GE(smoke().particles().size(), before + 39);
}

TEST_F(SandboxUi, SliderSetsTheEmissionRateAndArrowsReachIt) {
    const float start = slider().value();
    EXPECT_FLOAT_EQ(smoke().emissionRate(), start);
    // The first press only moves the selection. The drop of 10 below, not 20, shows that it left
    // the value alone.
    key(engine::Key::Left); // from the button to the slider
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), engine.find("smokeSlider"));
    key(engine::Key::Left); // one step down
    EXPECT_FLOAT_EQ(slider().value(), start - 10.0f);
    EXPECT_FLOAT_EQ(smoke().emissionRate(), start - 10.0f);

    // Dragged past its left end: no more smoke, and what is left fades away.
    Vec2 c = centreOf("smokeSlider");
    input->state().pointer = c;
    // The press needs its own frame on the slider, so that the move which follows is a drag of it
    // and not a press 400 pixels away.
    input->state().mouseHeld[0] = true;
    run(1);
    input->state().pointer = {c.x - 400.0f, c.y};
    run(1);
    input->state().mouseHeld[0] = false;
    run(1);
    EXPECT_FLOAT_EQ(slider().value(), 0.0f);
    EXPECT_FLOAT_EQ(smoke().emissionRate(), 0.0f);
    // Three seconds, long enough for the last particles to run out their lives once none are
    // added.
    run(180);
    EXPECT_TRUE(smoke().particles().empty());
}

TEST_F(SandboxUi, ReadoutFollowsTheRagdoll) {
    auto* readout = engine.find("readout")->getComponent<engine::Text>();
    // A copy, since the text changes while the frames below run.
    const std::string early = readout->text();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with "x ".
    EXPECT_EQ(early.rfind("x ", 0), 0u) << early;
    run(60);
    EXPECT_NE(readout->text(), early);
}

TEST(AppScreenshot, TheExecutableWritesAHeadlessScreenshotAtTheAskedSize) {
    // The process id keeps test processes running side by side from writing the same file.
    auto file = std::filesystem::temp_directory_path() /
                ("rampflight-sandbox-" + std::to_string(::getpid()) + ".png");
    std::string cmd = std::string(RAMPFLIGHT_BINARY) + " --sandbox --headless --screenshot " + file.string() +
                      " --at 1 --size 640x360 > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // Fixes the layout at four bytes a pixel in the order red, green, blue, alpha, whatever the
    // PNG was loaded as; px() and the channel sums rely on it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 360);
    // Rows are stepped by pitch because a surface may pad them beyond width times 4.
    auto px = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    // A picture, not a blank: the sky at the top differs from the ground and panel at the bottom.
    const Uint8* top = px(630, 5);
    const Uint8* bottom = px(30, 330);
    // The three channel differences are summed, out of at most 765.
    EXPECT_GT(std::abs(top[0] - bottom[0]) + std::abs(top[1] - bottom[1]) + std::abs(top[2] - bottom[2]), 60);
    SDL_FreeSurface(s);
    std::filesystem::remove(file);
}

} // namespace
