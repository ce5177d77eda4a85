/*
 * Stands in for an ad network inside the game by turning requests into timed jobs and finished
 * jobs into listener events. Start-up and load calls only add to pending_. Each pump first runs
 * advance, which picks out the jobs whose game time has come and hands them to finish; that
 * updates the loaded sets or flags and posts the outcome. Show calls use up what a finished load
 * left behind and give the game's screens a callback that reports the result. Consent questions go
 * to the ConsentState held by reference, which must outlive the network.
 */
#include "platform/AdNetworkHouse.hpp"

#include "engine/core/Engine.hpp"
#include "platform/ConsentState.hpp"
#include "platform/HouseAdScreens.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

constexpr const char* kLoadError = "no fill";

// Without an engine the clock reads 0, so a job with a positive delay stays pending until an
// engine supplies a later time.
float gameTime() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine->timeState().time : 0.0f;
}

} // namespace

bool parseAdsMode(std::string_view text, AdsMode& mode) {
    static constexpr std::pair<std::string_view, AdsMode> kModes[] = {
        {"ok", AdsMode::Ok}, {"slow", AdsMode::Slow}, {"fail", AdsMode::Fail}, {"none", AdsMode::None}};
    for (const auto& [word, value] : kModes) {
        // Only the typed text is lowered, so the words in kModes must stay lower-case. Lengths
        // must match too: "SLOW" is accepted, "slo" is not.
        if (std::ranges::equal(text, word, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
            })) {
            mode = value;
            return true;
        }
    }
    return false;
}

HouseAdTiming houseAdTiming(AdsMode mode) {
    HouseAdTiming timing;
    if (mode == AdsMode::Slow) {
        timing.start = 3.0f;
        timing.load = 12.0f;
        timing.consentDialog = 2.0f;
    }
    // Fail keeps the default delays, so an ad load fails after 1 second rather than at once.
    timing.loadsFail = mode == AdsMode::Fail;
    return timing;
}

AdNetworkHouse::AdNetworkHouse(ConsentState& consent, HouseAdTiming timing)
    : consent_(consent), timing_(timing) {}

void AdNetworkHouse::schedule(Job job, float seconds, std::string adUnitId) {
    pending_.push_back({gameTime() + seconds, job, std::move(adUnitId)});
}

void AdNetworkHouse::initialize(const AdNetworkConfig& config) {
    if (!started_) schedule(Job::Start, timing_.start, config.adUnitId);
}

// The house network serves every unit from the game itself: there are no plug-ins to fetch.
void AdNetworkHouse::loadInterstitialPlugins(const std::vector<std::string>&) {}
void AdNetworkHouse::loadRewardedVideoPlugins(const std::vector<std::string>&) {}

void AdNetworkHouse::requestInterstitial(const std::string& adUnitId, const std::string&,
                                         const std::string&) {
    ++loadsRequested_;
    schedule(Job::Interstitial, timing_.load, adUnitId);
}

void AdNetworkHouse::requestRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest&) {
    ++loadsRequested_;
    schedule(Job::Rewarded, timing_.load, adUnitId);
}

void AdNetworkHouse::advance() {
    const float now = gameTime();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        // A load requested at 10.0 with a delay of 1.0 is kept at 10.9 and taken by the first pump
        // at 11.0 or later.
        if (p.due > now) return false;
        due.push_back(p);
        return true;
    });
    // Jobs are finished only after pending_ has been compacted. Their events still go out in the
    // current pump, which takes the queue after advance returns.
    for (const Pending& p : due) finish(p);
}

void AdNetworkHouse::finish(const Pending& p) {
    switch (p.job) {
    case Job::Start:
        started_ = true;
        post([id = p.adUnitId](AdListener& l) { l.onSdkInitialized(id); });
        return;
    case Job::Interstitial:
        finishLoad(interstitials_, p.adUnitId, &AdListener::onInterstitialLoaded,
                   &AdListener::onInterstitialFailed);
        return;
    case Job::Rewarded:
        finishLoad(rewarded_, p.adUnitId, &AdListener::onRewardedVideoLoaded,
                   &AdListener::onRewardedVideoFailed);
        return;
    case Job::ConsentDialog:
        if (timing_.loadsFail) {
            post([](AdListener& l) { l.onConsentDialogFailed(kLoadError); });
            return;
        }
        // Set before the event is posted, so a listener can show the dialog from its loaded
        // handler.
        dialogReady_ = true;
        post([](AdListener& l) { l.onConsentDialogLoaded(); });
        return;
    }
}

void AdNetworkHouse::finishLoad(std::set<std::string>& loaded, const std::string& adUnitId, Loaded onLoaded,
                                Failed onFailed) {
    if (timing_.loadsFail) {
        post([adUnitId, onFailed](AdListener& l) { (l.*onFailed)(adUnitId, kLoadError); });
        return;
    }
    // A set holds each unit once, so two finished loads of the same unit allow only one show.
    loaded.insert(adUnitId);
    post([adUnitId, onLoaded](AdListener& l) { (l.*onLoaded)(adUnitId); });
}

void AdNetworkHouse::showInterstitial(const std::string& adUnitId) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    // Nothing loaded for this unit: like a real network, nothing is shown and nothing is raised.
    if (!engine || interstitials_.erase(adUnitId) == 0) return;
    showHouseInterstitial(*engine, shownCards_++, [this, adUnitId] {
        post([adUnitId](AdListener& l) { l.onInterstitialDismissed(adUnitId); });
    });
}

void AdNetworkHouse::showRewardedVideo(const std::string& adUnitId, const std::string&) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    // Unlike an interstitial, a video that cannot play is reported, so a caller waiting on it gets
    // an event.
    if (!engine || rewarded_.erase(adUnitId) == 0) {
        post([adUnitId](AdListener& l) { l.onRewardedVideoFailedToPlay(adUnitId, "no video loaded"); });
        return;
    }
    showHouseRewardedVideo(*engine, [this, adUnitId] {
        post([adUnitId](AdListener& l) { l.onRewardedVideoClosed(adUnitId); });
    });
}

bool AdNetworkHouse::shouldShowConsentDialog() const {
    return consent_.needsAnswer();
}

void AdNetworkHouse::loadConsentDialog() {
    if (!dialogReady_) schedule(Job::ConsentDialog, timing_.consentDialog);
}

void AdNetworkHouse::showConsentDialog() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine || !dialogReady_) return;
    // One load serves one showing; clearing the flag lets loadConsentDialog schedule again.
    dialogReady_ = false;
    showHouseConsentDialog(*engine, [this](bool allowed) { answer(allowed); });
    post([](AdListener& l) { l.onConsentDialogShown(); });
}

void AdNetworkHouse::answer(bool allowed) {
    // Read before the answer overwrites it. The event carries the old and new values as they stand
    // now, not as they are at delivery.
    const ConsentStatus before = consent_.status();
    consent_.answer(allowed);
    post([before, after = consent_.status(), can = consent_.canCollectPersonalInfo()](AdListener& l) {
        l.onConsentStatusChanged(before, after, can);
    });
}

ConsentStatus AdNetworkHouse::consentStatus() const {
    return consent_.status();
}

bool AdNetworkHouse::canCollectPersonalInfo() const {
    return consent_.canCollectPersonalInfo();
}

std::optional<bool> AdNetworkHouse::gdprApplies() const {
    return consent_.gdprApplies();
}

} // namespace platform
