#pragma once

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/SceneIndex.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/StorageFake.hpp"
#include "profile/GameData.hpp"
#include "profile/SaveFile.hpp"
#include "profile/UserData.hpp"
#include "scenes/GameState.hpp"
#include "services/AnalyticsLogs.hpp"
#include "support/ScopedServices.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/Sounds.hpp"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

/// What the menu did, in order: "click" for each click sound started, "Button:..." for each analytics
/// event, "save mute=N" for each profile save with the switch as the file got it.
class Journal {
public:
    explicit Journal(engine::Mixer& mixer) : mixer_(mixer) {}

    void add(std::string entry) {
        noteClicks();
        entries.push_back(std::move(entry));
    }
    /// Only clicks play in the menu scene and each outlasts a test, so a new voice is a click. Voices go
    /// when their scene does, so this is also noted after every frame.
    void noteClicks() {
        const int now = mixer_.activeVoices();
        for (; seenVoices_ < now; ++seenVoices_) entries.push_back("click");
        seenVoices_ = now;
    }
    /// The entries since the last call.
    std::vector<std::string> take() {
        noteClicks();
        std::vector<std::string> out;
        out.swap(entries);
        return out;
    }

    std::vector<std::string> entries;

private:
    engine::Mixer& mixer_;
    int seenVoices_ = 0;
};

inline int profileFieldIndex(const char* field) {
    const auto& fields = game::UserData::fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (std::strcmp(fields[i].name, field) == 0) return static_cast<int>(i);
    }
    return -1;
}

/// The save file's `mute`, found through the profile's field order.
inline int savedMute(std::string_view bytes) {
    std::string error;
    const auto data = game::SaveFile::decode(bytes, error);
    EXPECT_TRUE(data) << error;
    return data ? data.value().*game::GameData::members()[profileFieldIndex("mute")].asInt : -1;
}

class JournalStorage : public platform::StorageFake {
public:
    explicit JournalStorage(Journal& journal) : journal_(journal) {}
    void writeFile(const std::string& path, std::string_view bytes) override {
        StorageFake::writeFile(path, bytes);
        // Only the save file: replays are kept beside it.
        if (path.ends_with(game::SaveFile::kFileName))
            journal_.add("save mute=" + std::to_string(savedMute(bytes)));
    }

private:
    Journal& journal_;
};

class JournalAnalytics : public platform::AnalyticsFake {
public:
    explicit JournalAnalytics(Journal& journal) : journal_(journal) {}
    void designEvent(std::string_view name, float value) override {
        AnalyticsFake::designEvent(name, value);
        journal_.add(std::string(name));
    }

private:
    Journal& journal_;
};

/// The game scene cut down to what menu buttons touch: the profile (saved in memory), the reporter, the
/// sound object, and a canvas with an event system and an active "menu" panel. A test adds its own objects
/// through `populate`, which runs at every build of the scene, so a reload builds them afresh.
struct MenuScene : ::testing::Test {
    std::unique_ptr<engine::Mixer> mixer = engine::Mixer::createNull();
    Journal journal{*mixer};
    JournalStorage storage{journal};
    JournalAnalytics analytics{journal};
    platform::ConsentSettings consent{true, std::nullopt};
    ScopedServices services{{.storage = &storage, .analytics = &analytics, .consent = &consent}};
    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
    std::function<void()> populate;
    int builds = 0;
    // Of the latest build.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* menu = nullptr;
    engine::EventSystem* events = nullptr;

    MenuScene() {
        resetProcessState();
        engine::Screen::setSize(1280, 720);
        auto source = std::make_unique<engine::ScriptedInput>();
        input = source.get();
        engine.input().setSource(std::move(source));
        engine.registerScene(game::kGameScene, [this](engine::Engine&) { build(); });
    }
    ~MenuScene() override { resetProcessState(); }

    static void resetProcessState() { scenes::resetGameState(); }

    /// Builds the scene and runs its first frame.
    void load() {
        engine.loadSceneNow(game::kGameScene);
        frame();
        journal.take();
    }
    void frame() {
        engine.frame(1.0f / 60.0f);
        journal.noteClicks();
    }
    game::UserData& profile() const { return *game::UserData::Instance; }

    /// An image with a button at a canvas point (its centre), 200x80, under `parent`.
    engine::Button& button(const char* name, engine::Vec2 at, engine::GameObject* parent) {
        engine::GameObject& o = engine.createObject(name, parent);
        o.addComponent<engine::RectTransform>().setAnchored({0.0f, 0.0f}, at, {200.0f, 80.0f});
        o.addComponent<engine::Image>();
        return o.addComponent<engine::Button>();
    }
    /// A full-screen panel under the canvas.
    engine::GameObject& panel(const char* name, bool active = true) {
        engine::GameObject& o = engine.createObject(name, canvas);
        o.addComponent<engine::RectTransform>().setStretched();
        o.setActive(active);
        return o;
    }
    void pointerAt(engine::Vec2 canvasPoint) {
        input->state().pointer = {canvasPoint.x, 720.0f - canvasPoint.y};
    }
    void mouseHeld(bool held) { input->state().mouseHeld[0] = held; }

private:
    void build() {
        ++builds;
        engine.createObject("profile").addComponent<game::UserData>();
        engine.createObject("AnalyticsLogs").addComponent<game::AnalyticsLogs>();
        engine::GameObject& sounds = engine.createObject("sounds");
        sounds.setTag("SM");
        const auto click = engine::AudioClip::fromFloat("click", 1000, 1, std::vector<float>(5000, 0.1f));
        for (int i = 0; i < 9; ++i) sounds.addComponent<engine::AudioSource>().clip = click;
        sounds.addComponent<game::Sounds>();
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        events = &engine.createObject("EventSystem").addComponent<engine::EventSystem>();
        menu = &panel("Menu");
        if (populate) populate();
    }
};

} // namespace testsupport
