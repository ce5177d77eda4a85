// Where the game scene shows interstitial ads, and whether the game is ad-free.
#pragma once

#include "ads/ShopDisplay.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Ref.hpp"
#include "game/ObjectNames.hpp"

namespace game {

/// The game scene's ad placement point: interstitials when the player leaves a run, a match or the game,
/// the rewarded video the shop's free-coins button asks for, and the coins paid when that video closes.
/// It also signs in to the game services whenever one first runs.
///
/// The ad-free marker ("ads" in the preferences or `UserData.ads`, above 0) switches every ad off.
class Waterfall : public engine::Component {
public:
    /// Where the shop's redraw hook is found.
    static constexpr const char* kShopObject = names::kPrefs;

    inline static engine::CurrentInstance<Waterfall> Instance;
    /// Coins the rewarded video pays.
    static constexpr int kReward = 50;
    inline static int reward = kReward;
    inline static engine::Ref<ShopDisplay> shopSetup;
    /// A game-services sign-in has completed, however it went.
    inline static bool loggedIn = false;

    /// Shows the loaded interstitial, or asks for one when none is loaded; nothing with the marker set.
    static void showInterstitial();
    /// Whether the ad-free marker is set, in the preferences or in the profile.
    static bool adFree();

    /// Shows the loaded rewarded video, or asks for one. The free-coins button checks the marker first.
    void showRewarded();
    /// Pays `reward` coins, saves the profile and redraws the shop.
    void updateReward();
    /// The shop of the running scene, if it has one.
    static ShopDisplay* findShop(engine::Engine& engine);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

} // namespace game
