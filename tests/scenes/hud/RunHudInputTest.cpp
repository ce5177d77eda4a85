/*
 * Checks which presses reach the hero as thrust while UI lies over the run. A probe component asks
 * the hero controller on every frame whether it sees a press, and a helper holds a mouse button or
 * a finger at a point and returns how many frames the probe counted. The HUD has to let every
 * press through, while a dialog's button has to keep its press to itself. All points are in pixels
 * of the 1280x720 screen that the fixture sets.
 */
#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "scenes/hud/RunHud.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

/// Asks, every frame, whether the hero controller sees the thrust held.
struct ThrustProbe : engine::Component {
    int pressingFrames = 0;

protected:
    // The bool adds 0 or 1, so the sum is the number of frames with thrust since the last reset.
    void update() override { pressingFrames += game::GiraffeControl::pressing(); }
};

/// The in-run HUD with every piece a jump shows while flying switched on, and an event system, on a
/// 1280x720 screen.
struct HudInput : ::testing::Test {
    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
    scenes::RunHud hud;
    ThrustProbe* thrust = nullptr;

    HudInput() {
        engine::Screen::setSize(1280, 720);
        auto src = std::make_unique<engine::ScriptedInput>();
        // The engine takes ownership of the source on the next line. The raw pointer stays valid
        // as long as the engine keeps that source, and the tests script their input through it.
        input = src.get();
        engine.input().setSource(std::move(src));
        engine.batch([&] {
            hud = scenes::buildRunHud(engine.createObject("run"));
            engine.createObject("events").addComponent<engine::EventSystem>();
            thrust = &engine.createObject("probe").addComponent<ThrustProbe>();
        });
        for (GameObject* o : {hud.root.get(), hud.status.get(), hud.holder.get(), hud.altitudeMeter.get()}) {
            o->setActive(true);
        }
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    // Flips the y axis, as canvas y runs against pointer y: a canvas y of 100 becomes 620. Canvas
    // units are used as pixels with no scale factor, so this holds only at the fixture's screen
    // size.
    static Vec2 centreOf(const GameObject& o) {
        Vec2 c = o.getComponent<engine::RectTransform>()->canvasRect().center();
        return {c.x, 720.0f - c.y};
    }
    /// Frames in which the controller saw the thrust while a mouse button or a finger was held at `screen`
    /// for three frames.
    int thrustFramesWhileHeld(Vec2 screen, bool finger) {
        thrust->pressingFrames = 0;
        input->state().pointer = screen;
        input->state().touchSupported = finger;
        if (finger) {
            input->state().touches = {{0, screen, engine::TouchPhase::Began}};
        } else {
            input->state().mouseHeld[0] = true;
        }
        for (int i = 0; i < 3; ++i) {
            frame();
            // A touch is Began for its first frame only and rests after that, as a real finger
            // would.
            if (finger) input->state().touches[0].phase = engine::TouchPhase::Stationary;
        }
        // The release gets a frame of its own, so that a button under the pointer can react and
        // the next hold starts as a new press. The probe still counts in that frame, so an
        // expected 3 also means no thrust after letting go.
        input->state().mouseHeld[0] = false;
        input->state().touches.clear();
        frame();
        return thrust->pressingFrames;
    }
};

TEST_F(HudInput, TheHudBlocksTheThrustNowhereOnTheScreen) {
    std::vector<Vec2> points;
    // The grid has 16 columns, x from 20 to 1220, and 12 rows, y from 20 to 680, which makes 192
    // points.
    for (float x = 20.0f; x < 1280.0f; x += 80.0f) {
        for (float y = 20.0f; y < 720.0f; y += 60.0f) points.push_back({x, y});
    }
    // The centres of the pieces are added because the grid could step past a small one.
    for (const GameObject* piece :
         {hud.btnFire.get(), &hud.bar->gameObject(), hud.status.get(), hud.holder.get(),
          hud.altitudeMeter.get(), &hud.coinsT->gameObject(), &hud.distanceT->gameObject()}) {
        points.push_back(centreOf(*piece));
    }
    for (Vec2 p : points) {
        for (bool finger : {false, true}) {
            EXPECT_EQ(thrustFramesWhileHeld(p, finger), 3)
                << p.x << "," << p.y << (finger ? " finger" : " mouse");
        }
    }
}

TEST_F(HudInput, AClickOnADialogsButtonOverTheRunIsNoThrust) {
    GameObject& canvas = engine.createObject("dialogs");
    canvas.addComponent<engine::Canvas>().setSortingOrder(20);
    engine::Modal& dialog = ui::modal(canvas, "pause", {500, 300}, {});
    auto& resume = ui::button(ui::node(*dialog.panel, "resume", {0.5f, 0.5f}, {}, {240, 90}), {}, "RESUME");
    int resumed = 0;
    resume.onClick.add([&] {
        ++resumed;
        dialog.close();
    });
    dialog.open();
    frame();
    for (bool finger : {false, true}) {
        // Needed for the second pass, since the click of the first has closed the dialog. On the
        // first pass it is open already.
        dialog.open();
        frame();
        // Zero covers the release frame too, in which the click closes the dialog, so the press
        // that dismisses it does not turn into thrust.
        EXPECT_EQ(thrustFramesWhileHeld(centreOf(resume.gameObject()), finger), 0) << finger;
        EXPECT_FALSE(dialog.isOpen());
    }
    EXPECT_EQ(resumed, 2);
    // The dialog gone, the same spot thrusts again.
    EXPECT_EQ(thrustFramesWhileHeld(centreOf(resume.gameObject()), false), 3);
}

} // namespace
