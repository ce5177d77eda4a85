#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/challenges.hpp"
#include "game/run/ScoreManager.hpp"
#include "platform/StorageFake.hpp"
#include "profile/UserData.hpp"
#include "support/ScopedServices.hpp"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

/// A scene with the profile (saving into a fake folder), the challenge tables and scripted input; the run
/// record starts cleared in single player.
class ChallengeScene {
public:
    ChallengeScene() : scoped_({&storage, nullptr, nullptr, nullptr, nullptr}) {
        game::ScoreManager::restart();
        game::ScoreManager::multi = 0;
        auto input = std::make_unique<engine::ScriptedInput>();
        input_ = input.get();
        engine.input().setSource(std::move(input));
        engine.registerScene(1, [this](engine::Engine& e) {
            e.createObject("UserData").addComponent<game::UserData>();
            tables = e.createObject("challenges").addComponent<game::challenges>();
            if (build) build(e);
        });
    }
    ~ChallengeScene() {
        game::ScoreManager::restart();
        game::ScoreManager::multi = 0;
        game::ScoreManager::multiTurns = 1;
    }
    ChallengeScene(const ChallengeScene&) = delete;
    ChallengeScene& operator=(const ChallengeScene&) = delete;

    /// Builds the scene, with `build` adding the objects under test.
    void load() {
        engine.loadSceneNow(1);
        engine.frame(0.02f);
    }
    game::UserData& profile() { return *game::UserData::Instance; }
    engine::InputState& input() { return input_->state(); }
    /// Label objects named `prefix` 1..3 under `parent`, as a slot list.
    std::vector<engine::Ref<engine::Text>> texts(engine::GameObject& parent, const std::string& prefix) {
        std::vector<engine::Ref<engine::Text>> out;
        for (int i = 1; i <= 3; ++i)
            out.emplace_back(
                engine.createObject(prefix + std::to_string(i), &parent).addComponent<engine::Text>());
        return out;
    }

    platform::StorageFake storage;
    engine::Engine engine;
    engine::Ref<game::challenges> tables;
    std::function<void(engine::Engine&)> build;

private:
    ScopedServices scoped_;
    engine::ScriptedInput* input_ = nullptr;
};

} // namespace testsupport
