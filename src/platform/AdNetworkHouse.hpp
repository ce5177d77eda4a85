#pragma once

#include "platform/AdNetwork.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ConsentState;

/// How the desktop ad network behaves: `--ads ok|slow|fail|none`.
enum class AdsMode { Ok, Slow, Fail, None };

inline constexpr const char* kAdsEnv = "RAMPFLIGHT_ADS";

/// `ok`, `slow`, `fail` or `none`, case-insensitive; false (and `mode` untouched) for any other word.
bool parseAdsMode(std::string_view text, AdsMode& mode);

/// Game seconds each step of the house network takes.
struct HouseAdTiming {
    float start = 0.3f;
    float load = 1.0f;
    float consentDialog = 0.2f;
    /// Every load (ads and the consent dialog) fails after its time.
    bool loadsFail = false;
};

/// The timing of `ok`, `slow` and `fail` (`none` has no network, so no timing).
HouseAdTiming houseAdTiming(AdsMode mode);

/// The desktop ad network: house ads of our own drawn in the game. The interstitial is a full-screen card
/// (a tip or one of the game's modes) that can be closed after a few seconds; the rewarded video is a short
/// animated clip with a countdown that can be closed when it ends; the consent dialog asks allow or deny and
/// keeps the answer in `consent`. Loads finish after the game time `timing` gives.
class AdNetworkHouse : public AdNetwork {
public:
    AdNetworkHouse(ConsentState& consent, HouseAdTiming timing);

    void initialize(const AdNetworkConfig& config) override;
    void loadInterstitialPlugins(const std::vector<std::string>& adUnitIds) override;
    void loadRewardedVideoPlugins(const std::vector<std::string>& adUnitIds) override;
    void requestInterstitial(const std::string& adUnitId, const std::string& keywords,
                             const std::string& userDataKeywords) override;
    void showInterstitial(const std::string& adUnitId) override;
    void requestRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest& request) override;
    void showRewardedVideo(const std::string& adUnitId, const std::string& customData) override;
    bool shouldShowConsentDialog() const override;
    void loadConsentDialog() override;
    bool isConsentDialogReady() const override { return dialogReady_; }
    void showConsentDialog() override;
    ConsentStatus consentStatus() const override;
    bool canCollectPersonalInfo() const override;
    std::optional<bool> gdprApplies() const override;

    /// How many loads have been asked for so far (all kinds): what `--ads fail` checks against spinning.
    int loadsRequested() const { return loadsRequested_; }

protected:
    void advance() override;

private:
    enum class Job { Start, Interstitial, Rewarded, ConsentDialog };
    struct Pending {
        float due;
        Job job;
        std::string adUnitId;
    };
    void schedule(Job job, float seconds, std::string adUnitId = {});
    void finish(const Pending& pending);
    using Loaded = void (AdListener::*)(const std::string&);
    using Failed = void (AdListener::*)(const std::string&, const std::string&);
    /// Ends an ad load: loaded into `loaded`, or failed when every load fails.
    void finishLoad(std::set<std::string>& loaded, const std::string& adUnitId, Loaded onLoaded,
                    Failed onFailed);
    void answer(bool allowed);

    ConsentState& consent_;
    HouseAdTiming timing_;
    std::vector<Pending> pending_;
    std::set<std::string> interstitials_; ///< loaded, not shown yet
    std::set<std::string> rewarded_;
    bool started_ = false;
    bool dialogReady_ = false;
    int loadsRequested_ = 0;
    int shownCards_ = 0;
};

} // namespace platform
