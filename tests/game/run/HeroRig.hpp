#pragma once

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "ui/Sounds.hpp"

#include <cmath>
#include <memory>
#include <vector>

namespace game {

/// Reaches the hero controller's own state for the tests.
struct GiraffeControlProbe {
    static bool& hitNull(GiraffeControl& g) { return g.hitNull; }
    static Airtime& airtime(GiraffeControl& g) { return g.airtime; }
    static float tempRampSpeed(const GiraffeControl& g) { return g.tempRampSpeed; }
};

} // namespace game

namespace testrig {

/// Counts physics steps, so tests can relate forces and energy to the steps that really ran.
class StepCounter : public engine::Component {
public:
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

/// A whole hero rig with everything the controller touches: the sound object, the energy bar, the countdown,
/// the camera and the HUD bits. The main body floats (no gravity) so tests place it where they want.
///
/// Every sound slot holds a short constant clip of its own loudness, 2^slot / 1024, so one sample of the mix
/// tells which slots started in the frame just run (a clip is over two frames later).
class HeroRig {
public:
    HeroRig() {
        game::ScoreManager::restart();
        game::ScoreManager::multi = 0;
        setPowerups(0, 0);
        engine.input().setSource(std::unique_ptr<engine::InputSource>(input = new engine::ScriptedInput()));
        engine.batch([&] { build(); });
        // The first frame starts everything; the controller then runs as the countdown left it.
        engine.frame(kFrame);
    }
    ~HeroRig() {
        game::ScoreManager::restart();
        game::ScoreManager::multi = 0;
        setPowerups(0, 0);
    }

    static constexpr float kFrame = 1.0f / 64.0f; // exact in binary, so timers add up without rounding

    static void setPowerups(int thrust, int saving) {
        game::ScoreManager::bought4 = thrust;
        game::ScoreManager::bought1 = saving;
    }
    void press(bool on) { input->state().key(engine::Key::Space) = on; }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    /// Places the main body relative to its group and stops it.
    void place(float x, float y) {
        main->transform().setLocalPosition({x, y, 0.0f});
        body->setVelocity({0.0f, 0.0f});
    }
    void offRamp() { partBody->setFreezeRotation(false); }

    static std::shared_ptr<engine::AudioClip> tone(float level) {
        return engine::AudioClip::fromFloat("dc", 1000, 1, std::vector<float>(25, level));
    }
    /// Bit i set when sound slot i sounds once; the countdown's beep adds 64 and its start signal 128.
    int sounding() {
        float out[2] = {0.0f, 0.0f};
        (void)mixer->activeVoices(); // brings the null device up to the game clock first
        mixer->render(out, 1);
        return static_cast<int>(std::lround(out[0] * 1024.0f));
    }

    std::unique_ptr<engine::Mixer> mixer = engine::Mixer::createNull();
    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
    game::UserData* profile = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* main = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::Rigidbody2D* partBody = nullptr;
    engine::GameObject* fire = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    engine::GameObject* arrows = nullptr;
    game::GiraffeControl* control = nullptr;
    StepCounter* steps = nullptr;
    std::vector<engine::AudioSource*> slots;
    engine::AudioSource* sound(game::SoundSlot which) const {
        return slots[static_cast<std::size_t>(game::slotIndex(which))];
    }
    std::vector<engine::AudioSource*> countdownSources;
    game::Energy* bar = nullptr;
    game::counter* countdown = nullptr;
    engine::Text* countdownText = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraFollow* follow = nullptr;
    engine::GameObject* endManager = nullptr;
    engine::GameObject* altitudeMeter = nullptr;
    engine::GameObject* status = nullptr;
    engine::Text* statusText = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* btnFire = nullptr;
    engine::Image* btnFireImage = nullptr;

private:
    void build() {
        profile = &engine.createObject("profile").addComponent<game::UserData>();

        engine::GameObject& sm = engine.createObject("sounds");
        sm.setTag("SM");
        for (std::size_t i = 0; i < game::kSoundSlotCount; ++i) {
            auto& source = sm.addComponent<engine::AudioSource>();
            source.clip = tone(std::ldexp(1.0f, static_cast<int>(i)) / 1024.0f);
            slots.push_back(&source);
        }
        sm.addComponent<game::Sounds>();

        engine::GameObject& hud = engine.createObject("hud");
        engine::GameObject& barObject = engine.createObject("bar", &hud);
        bar = &barObject.addComponent<game::Energy>();
        bar->view = &barObject.addComponent<engine::Slider>();
        bar->setValue(100.0f);
        endManager = &engine.createObject("endManager", &hud);
        endManager->setActive(false);
        altitudeMeter = &engine.createObject("altitudeMeter", &hud);
        status = &engine.createObject("status", &hud);
        engine.createObject("panel", status);
        statusText = &engine.createObject("statusText", status).addComponent<engine::Text>();
        statusText->setText("BOOST!!!");
        holder = &engine.createObject("holder", &hud);
        btnFire = &engine.createObject("btn_fire", &hud);
        btnFireImage = &btnFire->addComponent<engine::Image>();

        engine::GameObject& count = engine.createObject("counter", &hud);
        for (int i = 0; i < 2; ++i) {
            auto& source = count.addComponent<engine::AudioSource>();
            source.clip = tone(i == 0 ? 64.0f / 1024.0f : 128.0f / 1024.0f);
            countdownSources.push_back(&source);
        }
        countdown = &count.addComponent<game::counter>();
        countdownText = &engine.createObject("number", &count).addComponent<engine::Text>();
        countdown->tekstas = countdownText;
        countdown->setEnabled(false);

        group = &engine.createObject("giraffe");
        group->transform().setLocalPosition({100.0f, 50.0f, 0.0f});
        main = &engine.createObject("body", group);
        body = &main->addComponent<engine::Rigidbody2D>();
        body->setGravityScale(0.0f);
        auto& box = main->addComponent<engine::BoxCollider2D>();
        box.group = -1;
        fire = &engine.createObject("fire", main);
        smoke = &engine.createObject("smoke", main).addComponent<engine::ParticleSystem>();
        arrows = &engine.createObject("arrows", main);
        control = &main->addComponent<game::GiraffeControl>();
        control->fire = fire;
        control->smoke = smoke->gameObject();
        control->arrows = arrows;
        control->bar = bar;
        control->endManager = endManager;
        control->altitudeMeter = altitudeMeter;
        control->status = status;
        control->statusText = statusText;
        control->counterTimer = countdown;
        control->holder = holder;
        control->btn_fire = btnFire;
        steps = &main->addComponent<StepCounter>();

        engine::GameObject& part = engine.createObject("leg", group);
        part.transform().setLocalPosition({0.0f, -40.0f, 0.0f});
        partBody = &part.addComponent<engine::Rigidbody2D>();
        partBody->setFreezeRotation(true);
        control->parts.bodies.emplace_back(partBody);
        auto& partBox = part.addComponent<engine::BoxCollider2D>();
        partBox.group = -1;

        engine::GameObject& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({-18.0f, 5.312f, -22.4f});
        camera = &cam.addComponent<engine::Camera>();
        camera->orthographicSize = game::CameraFollow::kSlowSize;
        follow = &cam.addComponent<game::CameraFollow>();
        follow->giraffe = body;
        follow->player = body;
        control->follow = follow;
        countdown->follow = follow;
    }
};

} // namespace testrig
