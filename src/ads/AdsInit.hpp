#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Sequence.hpp"
#include "platform/AdNetwork.hpp"

#include <array>
#include <string>

namespace platform {
struct DeviceScreen;
}

namespace game {

/// Starts the ad network in the boot scene, asks for consent where GDPR applies, then opens the game scene.
/// Its object outlives every scene load, so its handlers keep an interstitial and a rewarded video loaded for
/// the whole process and hand the video's reward to `Waterfall`.
///
/// Two things it does beyond the network's own rules: a failed load is asked again after a delay that
/// doubles with each failure in a row (`retryDelay`), and the game scene opens after `kInitTimeout` if the
/// network never says it has started. The game scene is opened from here once, whichever way comes first.
class AdsInit : public engine::Component, public platform::AdListener {
public:
    /// Seconds from showing the consent dialog to opening the game scene.
    static constexpr float kDialogLead = 0.5f;
    /// Seconds the boot scene waits for the network to start.
    static constexpr float kInitTimeout = 8.0f;
    static constexpr float kFirstRetry = 1.0f;
    static constexpr float kLongestRetry = 60.0f;

    AdsInit();

    inline static engine::CurrentInstance<AdsInit> Instance;
    inline static std::string UnitId;
    inline static std::string rewardUnitId;
    inline static bool interstitialLoaded = false;
    inline static bool rewardLoaded = false;

    /// Tablet: a longer side of 800 pixels or more, Android or iOS, and a diagonal of 6.5 inches or more.
    static bool IsTablet(const platform::DeviceScreen& screen);

    /// Opens the consent dialog again (the settings screen's "Personal data"), once it has loaded; the new
    /// answer replaces the old one.
    void askConsentAgain();
    /// Seconds before asking again after `failures` failed loads in a row (1 or more).
    static float retryDelay(int failures);

    const std::array<std::string, 2> _interstitialAdUnits;
    const std::array<std::string, 2> _rewardAdUnits;

    void onSdkInitialized(const std::string& adUnitId) override;
    void onConsentDialogLoaded() override;
    void onConsentDialogFailed(const std::string& error) override;
    void onConsentDialogShown() override;
    void onInterstitialLoaded(const std::string& adUnitId) override;
    void onInterstitialFailed(const std::string& adUnitId, const std::string& error) override;
    void onInterstitialDismissed(const std::string& adUnitId) override;
    void onRewardedVideoLoaded(const std::string& adUnitId) override;
    void onRewardedVideoFailed(const std::string& adUnitId, const std::string& error) override;
    void onRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error) override;
    void onRewardedVideoClosed(const std::string& adUnitId) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onDestroy() override;

private:
    void requestInterstitial();
    void requestRewarded();
    /// Opens the game scene unless the boot scene was already left.
    void leaveBoot();
    engine::Sequence initLoadScene();
    engine::Sequence bootTimeout();
    engine::Sequence retryInterstitial(float delay);
    engine::Sequence retryRewarded(float delay);

    platform::AdNetwork* network_ = nullptr;
    bool leftBoot_ = false;
    bool askingAgain_ = false;
    int interstitialFailures_ = 0;
    int rewardedFailures_ = 0;
};

} // namespace game
