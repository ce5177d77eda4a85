/*
 * Takes the game from boot to the game scene while starting the ad network and keeping ads
 * requested. The component subscribes when enabled, and start() sets off a time-out before it
 * initializes the network; the network's callbacks then drive the rest. Boot can end through the
 * time-out, the consent dialog or its failure, or directly when no dialog is needed, and all these
 * paths meet in leaveBoot(). The object outlives the scene change, so later callbacks can still
 * retry failed loads and request the next ad.
 */
#include "ads/AdsInit.hpp"

#include "ads/AdUnits.hpp"
#include "ads/ShopDisplay.hpp"
#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "game/tables/SceneIndex.hpp"
#include "platform/DeviceScreen.hpp"
#include "platform/Services.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kTabletSide = 800.0f;
constexpr float kTabletDiagonal = 6.5f;

} // namespace

AdsInit::AdsInit()
    : _interstitialAdUnits{std::string(ad_units::kInterstitial[0]), std::string(ad_units::kInterstitial[1])},
      _rewardAdUnits{std::string(ad_units::kRewardedVideo[0]), std::string(ad_units::kRewardedVideo[1])} {}

// A screen counts as a tablet by its diagonal in inches, once its longer side has at least 800
// pixels and the system is not a desktop. For example, 1280x800 at 160 dpi is 8 by 5 inches, about
// 9.4 across, a tablet; 1920x1080 at 440 dpi is about 5.0, a phone.
bool AdsInit::IsTablet(const platform::DeviceScreen& screen) {
    const int longer = screen.width > screen.height ? screen.width : screen.height;
    if (static_cast<float>(longer) < kTabletSide) return false;
    if (screen.system == platform::DeviceScreen::System::Desktop) return false;
    const float w = static_cast<float>(screen.width) / screen.dpi;
    const float h = static_cast<float>(screen.height) / screen.dpi;
    const float diagonal = std::sqrt(w * w + h * h);
    // A NaN compares false, so it is a phone; a density of 0 gives infinity, a tablet.
    return diagonal >= kTabletDiagonal;
}

// Doubles the wait with each failure in a row up to kLongestRetry: failure 1 gives kFirstRetry,
// failure 4 eight times that. The clamp keeps the shift within an int however long the failures go
// on.
float AdsInit::retryDelay(int failures) {
    const int doublings = std::clamp(failures - 1, 0, 16);
    return std::min(kFirstRetry * static_cast<float>(1 << doublings), kLongestRetry);
}

void AdsInit::awake() {
    if (!Instance.claim(*this)) {
        // A later copy takes no part: its object goes before it subscribes or starts anything.
        engine().destroy(gameObject());
        return;
    }
    engine().dontDestroyOnLoad(gameObject());
    const int device = IsTablet(platform::deviceScreen()) ? 1 : 0;
    UnitId = _interstitialAdUnits[device];
    rewardUnitId = _rewardAdUnits[device];
}

void AdsInit::onEnable() {
    network_ = platform::services().adNetwork;
    if (network_) network_->subscribe(*this);
}

// Clearing the pointer turns requestInterstitial() and requestRewarded() into no-ops, so a retry
// that fires afterwards asks for nothing.
void AdsInit::onDisable() {
    if (network_) network_->unsubscribe(*this);
    network_ = nullptr;
}

void AdsInit::onDestroy() {
    Instance.release(*this);
}

void AdsInit::start() {
    if (!network_) {
        // No network at all: nothing to wait for.
        leaveBoot();
        return;
    }
    // Runs before the network is asked for anything, so boot ends even if no callback ever comes.
    startSequence(bootTimeout());
    platform::AdNetworkConfig config;
    config.adUnitId = UnitId;
    network_->initialize(config);
    network_->loadInterstitialPlugins({_interstitialAdUnits.begin(), _interstitialAdUnits.end()});
    network_->loadRewardedVideoPlugins({_rewardAdUnits.begin(), _rewardAdUnits.end()});
}

// The first caller wins; without the flag, a late time-out or callback would load the game scene
// again over a running game.
void AdsInit::leaveBoot() {
    if (leftBoot_) return;
    leftBoot_ = true;
    engine().loadScene(kGameScene);
}

engine::Sequence AdsInit::initLoadScene() {
    co_await engine::waitSeconds(kDialogLead);
    leaveBoot();
}

engine::Sequence AdsInit::bootTimeout() {
    co_await engine::waitSeconds(kInitTimeout);
    leaveBoot();
}

void AdsInit::requestInterstitial() {
    if (network_) network_->requestInterstitial(UnitId, "", "");
}

void AdsInit::requestRewarded() {
    if (network_) network_->requestRewardedVideo(rewardUnitId, {});
}

engine::Sequence AdsInit::retryInterstitial(float delay) {
    co_await engine::waitSeconds(delay);
    requestInterstitial();
}

engine::Sequence AdsInit::retryRewarded(float delay) {
    co_await engine::waitSeconds(delay);
    requestRewarded();
}

void AdsInit::onSdkInitialized(const std::string&) {
    requestInterstitial();
    requestRewarded();
    // Late after the time-out, the game is already on: no dialog over it, no second scene load.
    if (leftBoot_) return;
    // An unknown GDPR answer counts as not applying, so boot goes on without the dialog.
    if (network_->gdprApplies().value_or(false) && network_->shouldShowConsentDialog())
        network_->loadConsentDialog();
    else
        leaveBoot();
}

void AdsInit::askConsentAgain() {
    if (!network_) return;
    // Tells onConsentDialogLoaded() to show the dialog although boot is over; otherwise it would
    // drop it.
    askingAgain_ = true;
    if (network_->isConsentDialogReady()) {
        onConsentDialogLoaded();
    } else {
        network_->loadConsentDialog();
    }
}

void AdsInit::onConsentDialogLoaded() {
    if (askingAgain_) {
        askingAgain_ = false;
        if (network_->isConsentDialogReady()) network_->showConsentDialog();
        return;
    }
    // A dialog that arrives after the time-out is not shown, and leaveBoot() then does nothing.
    if (!leftBoot_ && network_->isConsentDialogReady())
        network_->showConsentDialog();
    else
        leaveBoot();
}

void AdsInit::onConsentDialogFailed(const std::string&) {
    askingAgain_ = false;
    leaveBoot();
}

// During boot the scene load follows the dialog's appearance by kDialogLead, without waiting for
// an answer.
void AdsInit::onConsentDialogShown() {
    if (leftBoot_) return;
    startSequence(initLoadScene());
}

void AdsInit::onInterstitialLoaded(const std::string&) {
    interstitialFailures_ = 0;
    interstitialLoaded = true;
}

void AdsInit::onInterstitialFailed(const std::string&, const std::string&) {
    // Counted before the delay is worked out, so the first failure passes 1; a successful load
    // resets the count.
    startSequence(retryInterstitial(retryDelay(++interstitialFailures_)));
}

void AdsInit::onInterstitialDismissed(const std::string&) {
    requestInterstitial();
}

void AdsInit::onRewardedVideoLoaded(const std::string&) {
    rewardedFailures_ = 0;
    rewardLoaded = true;
    // A shop already open shows the offer now, not only the next time it opens.
    if (ShopDisplay* shop = Waterfall::findShop(engine())) shop->updateShop();
}

void AdsInit::onRewardedVideoFailed(const std::string&, const std::string&) {
    startSequence(retryRewarded(retryDelay(++rewardedFailures_)));
}

// A failure to play shares the load failures' count, so it also lengthens the next wait.
void AdsInit::onRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error) {
    onRewardedVideoFailed(adUnitId, error);
}

void AdsInit::onRewardedVideoClosed(const std::string&) {
    requestRewarded();
    if (Waterfall::Instance) Waterfall::Instance->updateReward();
}

} // namespace game
