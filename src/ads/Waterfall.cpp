/*
 * Shows the interstitials and rewarded videos whose loaded flags `AdsInit` holds, asks the network
 * for one when a flag is down, and adds the reward to the profile. The copy that takes `Instance`
 * in `awake` also sets the frame rate and looks up the shop. The network, preferences, game
 * services, profile and shop may each be absent, so each is tested before use.
 */
#include "ads/Waterfall.hpp"

#include "ads/AdsInit.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "platform/AdNetwork.hpp"
#include "platform/GameServices.hpp"
#include "platform/Prefs.hpp"
#include "platform/Services.hpp"
#include "profile/SaturatingAdd.hpp"
#include "profile/UserData.hpp"

namespace game {

namespace {

constexpr int kFrameRate = 60;

} // namespace

ShopDisplay* Waterfall::findShop(engine::Engine& engine) {
    engine::GameObject* holder = engine.find(kShopObject);
    return holder ? holder->getComponent<ShopDisplay>() : nullptr;
}

void Waterfall::awake() {
    if (Instance) return;
    engine::Time::setTargetFrameRate(kFrameRate);
    shopSetup = findShop(engine());
    Instance.take(this);
}

void Waterfall::onDestroy() {
    Instance.release(*this);
}

// The callback captures nothing and sets a static, so a late answer does not need this object.
void Waterfall::start() {
    // Every copy signs in, the passive ones too, so each reload of the game scene signs in again.
    if (platform::GameServices* services = platform::services().gameServices)
        services->signIn([](bool) { loggedIn = true; });
}

bool Waterfall::adFree() {
    const platform::Prefs* prefs = platform::services().prefs;
    if (prefs && prefs->getInt(prefkeys::kAdFree) > 0) return true;
    return UserData::Instance && UserData::Instance->ads > 0;
}

void Waterfall::showInterstitial() {
    platform::AdNetwork* network = platform::services().adNetwork;
    if (adFree() || !network) return;
    if (AdsInit::interstitialLoaded) {
        // Cleared before the call, so a load reported during it would not be wiped out afterwards.
        AdsInit::interstitialLoaded = false;
        network->showInterstitial(AdsInit::UnitId);
        return;
    }
    // This only asks; showing takes another call once the flag is up.
    network->requestInterstitial(AdsInit::UnitId, "", "");
}

void Waterfall::showRewarded() {
    platform::AdNetwork* network = platform::services().adNetwork;
    if (!network) return;
    if (AdsInit::rewardLoaded) {
        AdsInit::rewardLoaded = false;
        network->showRewardedVideo(AdsInit::rewardUnitId, "");
        return;
    }
    network->requestRewardedVideo(AdsInit::rewardUnitId, {});
}

// The coins go in before the save and the redraw, so both see the new balance: 120 coins become
// 170 with the default reward. With no profile nothing is paid, but the shop is still redrawn.
void Waterfall::updateReward() {
    if (UserData::Instance) {
        addSaturated(UserData::Instance->cash, reward);
        UserData::Instance->Save();
    }
    if (!shopSetup) shopSetup = findShop(engine());
    if (shopSetup) shopSetup->updateShop();
}

} // namespace game
