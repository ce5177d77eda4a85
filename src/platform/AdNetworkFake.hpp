#pragma once

#include "platform/AdNetwork.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Test ad network: records every call as a line ("requestInterstitial <unit>") and raises only the events
/// a test scripts with `raise`; they reach the listeners at the next `pump`, as the real ones would.
class AdNetworkFake : public AdNetwork {
public:
    void initialize(const AdNetworkConfig& config) override {
        calls.push_back("initialize " + config.adUnitId);
    }
    void loadInterstitialPlugins(const std::vector<std::string>& ids) override {
        calls.push_back("loadInterstitialPlugins " + joined(ids));
    }
    void loadRewardedVideoPlugins(const std::vector<std::string>& ids) override {
        calls.push_back("loadRewardedVideoPlugins " + joined(ids));
    }
    void requestInterstitial(const std::string& id, const std::string&, const std::string&) override {
        calls.push_back("requestInterstitial " + id);
    }
    void showInterstitial(const std::string& id) override { calls.push_back("showInterstitial " + id); }
    void requestRewardedVideo(const std::string& id, const RewardedVideoRequest&) override {
        calls.push_back("requestRewardedVideo " + id);
    }
    void showRewardedVideo(const std::string& id, const std::string&) override {
        calls.push_back("showRewardedVideo " + id);
    }
    bool shouldShowConsentDialog() const override { return dialogNeeded; }
    void loadConsentDialog() override { calls.push_back("loadConsentDialog"); }
    bool isConsentDialogReady() const override { return dialogReady; }
    void showConsentDialog() override { calls.push_back("showConsentDialog"); }
    ConsentStatus consentStatus() const override { return status; }
    bool canCollectPersonalInfo() const override { return canCollect; }
    std::optional<bool> gdprApplies() const override { return gdpr; }

    /// Queues an event for the next `pump`: `fake.raise([](AdListener& l) { l.onConsentDialogShown(); })`.
    void raise(Delivery event) { post(std::move(event)); }

    /// The recorded calls that start with `prefix`.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : calls) n += call.starts_with(prefix) ? 1 : 0;
        return n;
    }

    std::vector<std::string> calls;
    std::optional<bool> gdpr;
    bool dialogNeeded = false;
    bool dialogReady = false;
    bool canCollect = false;
    ConsentStatus status = ConsentStatus::Unknown;

private:
    static std::string joined(const std::vector<std::string>& ids) {
        std::string text;
        for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
        return text;
    }
};

} // namespace platform
