/*
 * Runs the boot scene against the desktop ad network once for each timing mode, with fake storage
 * and a game scene that only counts its loads. Each row steps to the time by which the game must
 * have been reached, then on to two minutes, where it checks the loaded flags and the number of
 * load requests.
 */
#include "ads/AdsInit.hpp"
#include "engine/core/Engine.hpp"
#include "game/tables/SceneIndex.hpp"
#include "platform/AdNetworkHouse.hpp"
#include "platform/ConsentState.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "scenes/BootLoader.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>

namespace {

// The boot scene against the desktop network in each mode, over two minutes of game time.
TEST(AdsWithHouseNetwork, ReachTheGameAndFailingLoadsSlowDown) {
    const struct {
        platform::AdsMode mode;
        float reachedBy; ///< seconds
        bool loaded;
        int mostRequests;
    } table[] = {
        {platform::AdsMode::Ok, 0.5f, true, 2},
        {platform::AdsMode::Slow, 3.5f, true, 2},
        // Asking again at once would be one request per load time, about 240 in two minutes.
        {platform::AdsMode::Fail, 0.5f, false, 16},
    };
    for (const auto& row : table) {
        // Both flags are static and would carry over from the row before, so a failing mode could
        // seem loaded.
        game::AdsInit::interstitialLoaded = false;
        game::AdsInit::rewardLoaded = false;
        platform::StorageFake storage;
        platform::Prefs prefs(storage);
        platform::ConsentState consent(&prefs, {}, std::nullopt);
        platform::AdNetworkHouse network(consent, platform::houseAdTiming(row.mode));
        // Declared after the services it points to, so it is destroyed before them; the engine,
        // declared later still, goes first.
        testsupport::ScopedServices scoped({&storage, &prefs, nullptr, nullptr, &network, &network});
        engine::Engine engine;
        int gameLoads = 0;
        engine.registerScene(game::kBootScene, scenes::buildBootScene);
        engine.registerScene(game::kGameScene, [&](engine::Engine&) { ++gameLoads; });
        engine.addFrameTask(platform::pumpServices);
        engine.loadSceneNow(game::kBootScene);
        while (engine.timeState().time < row.reachedBy) engine.frame(0.02f);
        EXPECT_EQ(gameLoads, 1) << int(row.mode);
        while (engine.timeState().time < 120.0f) engine.frame(0.1f);
        // Still one: loads that succeed or fail later must not open the game scene again.
        EXPECT_EQ(gameLoads, 1) << int(row.mode);
        EXPECT_EQ(game::AdsInit::interstitialLoaded, row.loaded) << int(row.mode);
        EXPECT_EQ(game::AdsInit::rewardLoaded, row.loaded) << int(row.mode);
        EXPECT_LE(network.loadsRequested(), row.mostRequests) << int(row.mode);
    }
}

} // namespace
