#pragma once

#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

namespace uitest {

/// An engine with scripted input, a 1280x720 screen (one pixel per canvas unit), a canvas and an event
/// system. Canvas points have y up; `screenOf` turns them into the pointer's pixels.
struct UiFixture : ::testing::Test {
    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::EventSystem* events = nullptr;

    UiFixture() {
        engine::Screen::setSize(1280, 720);
        auto src = std::make_unique<engine::ScriptedInput>();
        input = src.get();
        engine.input().setSource(std::move(src));
        canvas = &engine.createObject("canvas");
        canvas->addComponent<engine::Canvas>();
        events = &engine.createObject("events").addComponent<engine::EventSystem>();
    }

    /// A box with an image at a canvas position (its centre) and size, under `parent` (the canvas by
    /// default).
    engine::GameObject& box(const char* name, engine::Vec2 center, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine.createObject(name, parent ? parent : canvas);
        auto& rt = o.addComponent<engine::RectTransform>();
        rt.setAnchored({0.0f, 0.0f}, center, size);
        o.addComponent<engine::Image>();
        return o;
    }

    static engine::Vec2 screenOf(engine::Vec2 canvasPoint) { return {canvasPoint.x, 720.0f - canvasPoint.y}; }

    void frame() { engine.frame(1.0f / 60.0f); }
    void pointerAt(engine::Vec2 canvasPoint) { input->state().pointer = screenOf(canvasPoint); }
    void mouse(bool held) { input->state().mouseHeld[0] = held; }
    /// Moves there, presses for a frame, releases for a frame.
    void click(engine::Vec2 canvasPoint) {
        pointerAt(canvasPoint);
        mouse(true);
        frame();
        mouse(false);
        frame();
    }
    void tapKey(engine::Key k) {
        input->state().key(k) = true;
        frame();
        input->state().key(k) = false;
        frame();
    }
};

} // namespace uitest
