#pragma once

#include "ads/AdsInit.hpp"
#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "game/tables/SceneIndex.hpp"
#include "platform/AdNetworkFake.hpp"
#include "platform/GameServicesFake.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "scenes/BootLoader.hpp"
#include "support/ScopedServices.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

/// The boot scene with the fake ad network; the game scene is whatever `buildGame` makes, and each build of
/// it is counted. Ad state that lives for the process is cleared first.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() : prefs(storage), scoped_({&storage, &prefs, nullptr, &gameServices, &network, &network}) {
        game::AdsInit::interstitialLoaded = false;
        game::AdsInit::rewardLoaded = false;
        game::Waterfall::loggedIn = false;
        engine.registerScene(game::kBootScene, scenes::buildBootScene);
        engine.registerScene(game::kGameScene, [this](engine::Engine& e) {
            ++gameLoads;
            if (buildGame) buildGame(e);
        });
        engine.addFrameTask(platform::pumpServices);
    }

    /// Opens the boot scene and runs its first frame, so the ad start-up has begun.
    void boot() {
        engine.loadSceneNow(game::kBootScene);
        frame();
    }
    void frame() { engine.frame(kFrame); }
    /// Runs frames for `seconds` of game time.
    void run(float seconds) {
        const float end = engine.timeState().time + seconds;
        while (engine.timeState().time < end - 1e-4f) frame();
    }
    /// Raises an event and lets it arrive.
    void raise(platform::AdNetworkFake::Delivery event) {
        network.raise(std::move(event));
        frame();
    }

    static constexpr float kFrame = 0.02f;
    platform::StorageFake storage;
    platform::Prefs prefs;
    platform::GameServicesFake gameServices;
    platform::AdNetworkFake network;
    engine::Engine engine;
    int gameLoads = 0;
    std::function<void(engine::Engine&)> buildGame;

private:
    ScopedServices scoped_;
};

} // namespace testsupport
