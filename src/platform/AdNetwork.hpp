#pragma once

#include "platform/Consent.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The player's answer to the consent dialog as the ad network reports it.
enum class ConsentStatus { Unknown, Denied, Granted };

/// Receives the ad network's twelve events. Every one arrives on the game thread, from `AdNetwork::pump`.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onSdkInitialized(const std::string& /*adUnitId*/) {}
    virtual void onConsentStatusChanged(ConsentStatus /*oldStatus*/, ConsentStatus /*newStatus*/,
                                        bool /*canCollectPersonalInfo*/) {}
    virtual void onConsentDialogLoaded() {}
    virtual void onConsentDialogFailed(const std::string& /*error*/) {}
    virtual void onConsentDialogShown() {}
    virtual void onInterstitialLoaded(const std::string& /*adUnitId*/) {}
    virtual void onInterstitialFailed(const std::string& /*adUnitId*/, const std::string& /*error*/) {}
    virtual void onInterstitialDismissed(const std::string& /*adUnitId*/) {}
    virtual void onRewardedVideoLoaded(const std::string& /*adUnitId*/) {}
    virtual void onRewardedVideoFailed(const std::string& /*adUnitId*/, const std::string& /*error*/) {}
    virtual void onRewardedVideoFailedToPlay(const std::string& /*adUnitId*/, const std::string& /*error*/) {}
    virtual void onRewardedVideoClosed(const std::string& /*adUnitId*/) {}
};

/// What the network starts with.
struct AdNetworkConfig {
    std::string adUnitId;
    enum class LogLevel { None, Info, Debug } logLevel = LogLevel::None;
    std::vector<std::string> mediatedNetworks;
};

/// What a rewarded-video request carries besides its ad unit; the defaults mean "nothing given".
struct RewardedVideoRequest {
    std::string keywords;
    std::string userDataKeywords;
    double latitude = 99999.0;
    double longitude = 99999.0;
    std::string customerId;
};

/// The ad-mediation network: start-up, interstitials, rewarded videos and the player's privacy consent.
///
/// Operations return at once; what they lead to comes back as events. Events are queued and delivered to
/// every subscribed listener in `pump`, which the app runs once a frame on the game thread, so no handler
/// ever runs inside the call that caused it.
class AdNetwork : public Consent {
public:
    /// One queued event, as it reaches a listener.
    using Delivery = std::function<void(AdListener&)>;

    void subscribe(AdListener& listener);
    void unsubscribe(AdListener& listener);
    /// Delivers the events queued before the call; what handlers queue meanwhile goes out in the next one.
    void pump();

    virtual void initialize(const AdNetworkConfig& config) = 0;
    virtual void loadInterstitialPlugins(const std::vector<std::string>& adUnitIds) = 0;
    virtual void loadRewardedVideoPlugins(const std::vector<std::string>& adUnitIds) = 0;

    virtual void requestInterstitial(const std::string& adUnitId, const std::string& keywords,
                                     const std::string& userDataKeywords) = 0;
    virtual void showInterstitial(const std::string& adUnitId) = 0;
    virtual void requestRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest& request) = 0;
    virtual void showRewardedVideo(const std::string& adUnitId, const std::string& customData) = 0;

    virtual bool shouldShowConsentDialog() const = 0;
    virtual void loadConsentDialog() = 0;
    virtual bool isConsentDialogReady() const = 0;
    virtual void showConsentDialog() = 0;
    virtual ConsentStatus consentStatus() const = 0;

protected:
    /// Queues an event for the next `pump`.
    void post(Delivery event);
    /// Runs first in every `pump`: where a network moves its own timers on.
    virtual void advance() {}

private:
    std::vector<AdListener*> listeners_;
    std::vector<Delivery> queue_;
};

} // namespace platform
