#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/CollectWithOtherParts.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UserData.hpp"
#include "ui/textAppear.hpp"

#include <memory>
#include <vector>

namespace testrig {

/// A weightless world with what the pickups touch: the profile, the sound object tagged "SM" (nine silent
/// sources), a status panel whose child 1 holds the text and its `textAppear`, the main camera with a
/// follower that never moves, and a hero rig: group child 0 the main body (a disabled controller), children
/// 1 and up the collecting body parts. The run record is cleared before and after.
class PickupField {
public:
    /// One physics step per frame.
    static constexpr float kFrame = 0.02f;

    explicit PickupField(int parts = 1, std::uint64_t seed = 1) : engine(seed) {
        game::ScoreManager::restart();
        game::ScoreManager::bought0 = 0;
        game::ScoreManager::bought3 = 0;
        game::UserData::Instance.reset();
        engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
        engine.batch([&] { build(parts); });
    }
    ~PickupField() {
        game::ScoreManager::restart();
        game::ScoreManager::bought3 = 0;
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    /// A body part (group child i >= 1) at a world position, moving at a velocity.
    void movePart(int i, engine::Vec2 at, engine::Vec2 velocity = {}) {
        engine::GameObject& part = group->child(static_cast<std::size_t>(i));
        part.transform().setPosition({at, 0.0f});
        part.getComponent<engine::Rigidbody2D>()->setVelocity(velocity);
    }

    std::unique_ptr<engine::Mixer> mixer = engine::Mixer::createNull();
    engine::Engine engine;
    game::UserData* profile = nullptr;
    engine::GameObject* sounds = nullptr;
    engine::GameObject* status = nullptr;
    engine::Text* statusText = nullptr;
    game::textAppear* appear = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* main = nullptr;
    engine::Rigidbody2D* body = nullptr;
    game::GiraffeControl* control = nullptr;
    game::CameraFollow* follow = nullptr;

private:
    void build(int parts) {
        profile = &engine.createObject("profile").addComponent<game::UserData>();
        sounds = &engine.createObject("sounds");
        sounds->setTag("SM");
        for (int i = 0; i < 9; ++i) {
            sounds->addComponent<engine::AudioSource>().clip =
                engine::AudioClip::fromFloat("tick", 1000, 1, std::vector<float>(50, 0.1f));
        }

        status = &engine.createObject("status");
        engine.createObject("panel", status);
        engine::GameObject& line = engine.createObject("statusText", status);
        statusText = &line.addComponent<engine::Text>();
        appear = &line.addComponent<game::textAppear>();
        status->setActive(false);

        group = &engine.createObject("giraffe");
        main = &engine.createObject("body", group);
        main->transform().setPosition({0.0f, 40.0f, 0.0f});
        body = &main->addComponent<engine::Rigidbody2D>();
        auto& box = main->addComponent<engine::BoxCollider2D>();
        box.group = -1;
        control = &main->addComponent<game::GiraffeControl>();
        control->setEnabled(false);
        control->status = status;
        control->statusText = statusText;
        for (int i = 1; i <= parts; ++i) {
            engine::GameObject& part = engine.createObject("part", group);
            part.transform().setPosition({-50.0f * static_cast<float>(i), -40.0f, 0.0f});
            control->parts.bodies.emplace_back(part.addComponent<engine::Rigidbody2D>());
            auto& c = part.addComponent<engine::CircleCollider2D>();
            c.radius = 0.3f;
            c.group = -1;
            auto& collect = part.addComponent<game::CollectWithOtherParts>();
            collect.status = status;
            collect.statusText = statusText;
            collect.gir = control;
        }

        engine::GameObject& cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.0f, 0.0f, -10.0f});
        cam.addComponent<engine::Camera>();
        follow = &cam.addComponent<game::CameraFollow>();
        follow->player = body;
        follow->setEnabled(false);
    }
};

} // namespace testrig
