#pragma once

#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/GameServicesFake.hpp"
#include "profile/UserData.hpp"
#include "scenes/GameScene.hpp"
#include "support/MenuScene.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testsupport {

/// The real game scene opening at the menu, over fake services that note the clicks, events and saves in
/// order (see `Journal`), with scripted input on a 1280x720 screen.
struct GameMenu : ::testing::Test {
    std::unique_ptr<engine::Mixer> mixer = engine::Mixer::createNull();
    Journal journal{*mixer};
    JournalStorage storage{journal};
    JournalAnalytics analytics{journal};
    platform::GameServicesFake gameServices;
    platform::ConsentSettings consent{true, std::nullopt};
    ScopedServices services{
        {.storage = &storage, .analytics = &analytics, .gameServices = &gameServices, .consent = &consent}};
    engine::Engine engine{3};
    engine::ScriptedInput* input = nullptr;

    GameMenu() {
        MenuScene::resetProcessState();
        engine::Screen::setSize(1280, 720);
        auto source = std::make_unique<engine::ScriptedInput>();
        input = source.get();
        engine.input().setSource(std::move(source));
        scenes::registerScenes(engine, {false, -1, {}});
    }
    ~GameMenu() override { MenuScene::resetProcessState(); }

    /// Builds the game scene and runs its first frame; the journal starts empty.
    void open() {
        engine.loadSceneNow(scenes::kGameScene);
        frame();
        journal.take();
    }
    void frame() {
        engine.frame(1.0f / 60.0f);
        journal.noteClicks();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    game::UserData& profile() const { return *game::UserData::Instance; }

    /// The live object of that name (active or not), or null.
    engine::GameObject* object(const std::string& name) const { return engine.find(name); }
    bool shown(const std::string& name) const {
        const engine::GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    std::string selected() const {
        const engine::EventSystem* events = engine::EventSystem::current();
        const engine::GameObject* o = events ? events->currentSelectedGameObject() : nullptr;
        return o ? o->name() : std::string("(none)");
    }

    /// Clicks the centre of a shown button with the mouse (press, release), one frame each.
    /// Runs frames until the screen on top takes presses (one that is there to be read waits a moment).
    void awaitTopScreen() {
        const engine::ScreenStack* stack = engine::ScreenStack::find(engine);
        for (int i = 0; i < 120 && stack && stack->top() && !stack->top()->acceptsInput(); ++i) frame();
    }
    void click(const std::string& name) {
        engine::GameObject* o = object(name);
        ASSERT_TRUE(o && o->activeInHierarchy()) << name << " is not shown";
        awaitTopScreen();
        const engine::Vec2 c = o->getComponent<engine::RectTransform>()->canvasRect().center();
        input->state().pointer = {c.x, 720.0f - c.y};
        input->state().mouseHeld[0] = true;
        frame();
        input->state().mouseHeld[0] = false;
        frame();
    }
    /// A key going down for one frame, then up.
    void key(engine::Key k) {
        awaitTopScreen();
        input->state().key(k) = true;
        frame();
        input->state().key(k) = false;
        frame();
    }
    /// Runs frames until `done` or `limit` frames; false when the limit came first.
    template <class F> bool runUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
};

} // namespace testsupport
