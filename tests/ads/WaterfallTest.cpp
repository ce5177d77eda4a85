/*
 * Drives ad events through the boot scene and the fake network, then compares the calls the
 * network recorded with what each case expects. The fixture builds a game scene with a profile, a
 * shop probe and, unless switched off, a Waterfall, and reachGame() boots into it. Tests of
 * showing an ad set the static loaded flags by hand; tests of the reward raise the closed event
 * and look at the balance, the saves and the shop's redraws.
 */
#include "ads/AdsFixture.hpp"
#include "ads/ShopDisplay.hpp"
#include "profile/UserData.hpp"

#include <climits>
#include <string>

namespace {

using game::AdsInit;
using game::Waterfall;
using platform::AdListener;

/// The shop's redraw hook: notes, at each redraw, how many videos had been asked for by then.
class ShopProbe : public game::ShopDisplay {
public:
    // -1 stands for a redraw without a network to ask, so it cannot be taken for a count.
    void updateShop() override { redraws.push_back(network ? network->count("requestRewardedVideo") : -1); }
    std::vector<int> redraws;
    const platform::AdNetworkFake* network = nullptr;
};

class WaterfallTest : public testsupport::AdsFixture {
protected:
    WaterfallTest() {
        // Runs at every load of the game scene, so after a reload `shop` points to the newest
        // probe.
        buildGame = [this](engine::Engine& e) {
            e.createObject("UserData").addComponent<game::UserData>();
            shop = &e.createObject(Waterfall::kShopObject).addComponent<ShopProbe>();
            shop->network = &network;
            if (withWaterfall) e.createObject("Waterfall").addComponent<Waterfall>();
        };
    }

    /// Boots into the game scene past a started network.
    void reachGame() {
        boot();
        raise([](AdListener& l) { l.onSdkInitialized(""); });
        frame();
        ASSERT_EQ(gameLoads, 1);
        // Drops the calls made while booting, so that a test can compare the whole list with its
        // own.
        network.calls.clear();
    }

    // Read while the scene is being built, so a test has to change it before reachGame().
    bool withWaterfall = true;
    ShopProbe* shop = nullptr;
};

TEST_F(WaterfallTest, InterstitialShowsWhenLoadedAsksWhenNotAndNothingWhenAdFree) {
    const struct {
        const char* title;
        int prefsAds;
        int profileAds;
        bool loaded;
        const char* call; ///< the one network call expected, or null for none
    } table[] = {
        {"loaded: shown", 0, 0, true, "showInterstitial"},
        {"not loaded: asked for", 0, 0, false, "requestInterstitial"},
        {"ad-free in the preferences", 1, 0, true, nullptr},
        {"ad-free in the profile", 0, 2, true, nullptr},
        {"a marker of 0 or less is no marker", -1, 0, false, "requestInterstitial"},
    };
    reachGame();
    for (const auto& row : table) {
        prefs.setInt("ads", row.prefsAds);
        game::UserData::Instance->ads = row.profileAds;
        // Set anew for each row, because showing an interstitial clears it.
        AdsInit::interstitialLoaded = row.loaded;
        network.calls.clear();
        Waterfall::showInterstitial();
        if (row.call) {
            ASSERT_EQ(network.calls.size(), 1u) << row.title;
            EXPECT_EQ(network.calls[0], std::string(row.call) + " " + AdsInit::UnitId) << row.title;
        } else {
            EXPECT_TRUE(network.calls.empty()) << row.title;
        }
        // Only showing uses up the ad: in the ad-free rows it stays loaded, and asking for one
        // does not mark it as loaded.
        EXPECT_EQ(AdsInit::interstitialLoaded, row.loaded && !row.call) << row.title;
    }
}

// The first call clears the flag itself, so the second already takes the path of asking, with no
// event from the network in between.
TEST_F(WaterfallTest, TwoExitsWithOneInterstitialShowItOnceThenAsk) {
    reachGame();
    AdsInit::interstitialLoaded = true;
    Waterfall::showInterstitial();
    Waterfall::showInterstitial();
    EXPECT_EQ(network.calls, (std::vector<std::string>{"showInterstitial " + AdsInit::UnitId,
                                                       "requestInterstitial " + AdsInit::UnitId}));
}

TEST_F(WaterfallTest, RewardedVideoShowsWhenLoadedElseAsks) {
    reachGame();
    AdsInit::rewardLoaded = true;
    Waterfall::Instance->showRewarded();
    EXPECT_FALSE(AdsInit::rewardLoaded);
    Waterfall::Instance->showRewarded();
    EXPECT_EQ(network.calls, (std::vector<std::string>{"showRewardedVideo " + AdsInit::rewardUnitId,
                                                       "requestRewardedVideo " + AdsInit::rewardUnitId}));
}

TEST_F(WaterfallTest, AClosedVideoAsksForTheNextThenPaysFiftySavesOnceAndRedrawsTheShop) {
    reachGame();
    // Both values are read after the boot, so whatever it earned or saved does not count.
    const int cash = game::UserData::Instance->cash;
    const int writes = storage.writes;
    raise([](AdListener& l) { l.onRewardedVideoClosed(""); });
    EXPECT_EQ(game::UserData::Instance->cash, cash + 50);
    EXPECT_EQ(storage.writes, writes + 1) << "one save";
    // The probe noted 1 at its only redraw, which shows that the request came before it; 0 would
    // mean the opposite order.
    EXPECT_EQ(shop->redraws, std::vector<int>{1}) << "redrawn once, after the next video was asked for";
    EXPECT_EQ(network.calls, (std::vector<std::string>{"requestRewardedVideo " + AdsInit::rewardUnitId}));
}

TEST_F(WaterfallTest, TheRewardStopsAtTheLargestBalance) {
    reachGame();
    // INT_MAX - 10 plus 50 does not fit in an int, so the sum has to stop at INT_MAX; a balance
    // already there must stay.
    for (const int before : {INT_MAX - 10, INT_MAX}) {
        game::UserData::Instance->cash = before;
        raise([](AdListener& l) { l.onRewardedVideoClosed(""); });
        EXPECT_EQ(game::UserData::Instance->cash, INT_MAX) << before;
    }
}

TEST_F(WaterfallTest, TheShopIsFoundAgainAfterTheSceneReloads) {
    reachGame();
    engine.loadScene(game::kGameScene);
    frame();
    ASSERT_EQ(gameLoads, 2);
    raise([](AdListener& l) { l.onRewardedVideoClosed(""); });
    // The second probe starts with an empty list, so one entry means the event reached the new
    // shop and not the one from before the reload.
    EXPECT_EQ(shop->redraws.size(), 1u) << "the new scene's shop";
}

TEST_F(WaterfallTest, AVideoClosedWithoutALiveWaterfallPaysNothing) {
    withWaterfall = false;
    reachGame();
    const int cash = game::UserData::Instance->cash;
    raise([](AdListener& l) { l.onRewardedVideoClosed(""); });
    EXPECT_EQ(game::UserData::Instance->cash, cash);
    EXPECT_TRUE(shop->redraws.empty());
    // The request does not depend on a Waterfall; the payment and the redraw do.
    EXPECT_EQ(network.count("requestRewardedVideo"), 1) << "the next video is still asked for";
}

TEST_F(WaterfallTest, EveryGameSceneSignsInAgain) {
    reachGame();
    gameServices.pump();
    EXPECT_TRUE(Waterfall::loggedIn);
    engine.loadScene(game::kGameScene);
    frame();
    frame();
    int signIns = 0;
    // Each comparison adds 1 for a sign-in and 0 for another call. The second scene has to sign in
    // although loggedIn was already true when it loaded.
    for (const auto& call : gameServices.calls)
        signIns += call.kind == platform::GameServicesFake::Call::Kind::SignIn;
    EXPECT_EQ(signIns, 2);
}

} // namespace
