#pragma once

#include "platform/Consent.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Consent held as plain values, which tests set directly. Nothing collectable and GDPR unknown by default,
/// which keeps analytics off.
class ConsentSettings : public Consent {
public:
    ConsentSettings() = default;
    ConsentSettings(bool canCollect, std::optional<bool> gdpr) : canCollect_(canCollect), gdpr_(gdpr) {}

    bool canCollectPersonalInfo() const override { return canCollect_; }
    std::optional<bool> gdprApplies() const override { return gdpr_; }

    void setCanCollectPersonalInfo(bool on) { canCollect_ = on; }
    void setGdprApplies(std::optional<bool> gdpr) { gdpr_ = gdpr; }

private:
    bool canCollect_ = false;
    std::optional<bool> gdpr_;
};

/// Reads an environment variable; null when unset.
using EnvLookup = std::function<const char*(const char*)>;

inline constexpr const char* kGdprEnv = "RAMPFLIGHT_GDPR";
inline constexpr const char* kConsentEnv = "RAMPFLIGHT_CONSENT";

/// What the command line or the environment says about consent; each part is empty when nothing said it.
struct ConsentFlags {
    /// Whether GDPR applies, when set; an inner empty value is "unknown".
    std::optional<std::optional<bool>> gdpr;
    /// The player's answer, overriding the one the dialog stored.
    std::optional<bool> canCollect;
};

/// Reads the `--gdpr yes|no|unknown` and `--consent yes|no` values (empty when the flag was not given),
/// falling back to RAMPFLIGHT_GDPR and RAMPFLIGHT_CONSENT. Values are case-insensitive.
/// Throws std::invalid_argument naming the setting when a value is not one of those words.
ConsentFlags consentFromSettings(const std::optional<std::string>& gdprFlag,
                                 const std::optional<std::string>& consentFlag, const EnvLookup& env);

/// `yes` true, `no` false, `unknown` no value; false (and `gdpr` untouched) for any other word.
bool parseGdprValue(std::string_view text, std::optional<bool>& gdpr);
/// `yes` true, `no` false; false (and `consent` untouched) for any other word.
bool parseConsentValue(std::string_view text, bool& consent);

} // namespace platform
