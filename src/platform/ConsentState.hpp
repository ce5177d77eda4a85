#pragma once

#include "platform/AdNetwork.hpp"
#include "platform/ConsentSettings.hpp"

#include <optional>

namespace platform {

class Prefs;

/// The consent the desktop ad network owns: whether GDPR applies (the flag or the environment, else the
/// system's time zone) and the player's answer to the consent dialog, kept in the preferences so that the
/// dialog is asked once. A `--consent` value stands in for the stored answer.
class ConsentState : public Consent {
public:
    /// Preferences key of the answer: 1 allowed, 0 denied, absent not asked yet.
    static constexpr const char* kPrefsKey = "consent";

    /// `zoneGdpr` is what the time zone says, used when the flags say nothing. `prefs` may be null (nothing
    /// is kept then).
    ConsentState(Prefs* prefs, const ConsentFlags& flags, std::optional<bool> zoneGdpr);

    bool canCollectPersonalInfo() const override;
    std::optional<bool> gdprApplies() const override;
    ConsentStatus status() const;
    /// GDPR applies and the player has not answered (nor has the command line).
    bool needsAnswer() const;
    /// Keeps the player's answer and saves the preferences.
    void answer(bool allowed);

private:
    std::optional<bool> answered() const;

    Prefs* prefs_;
    std::optional<bool> gdpr_;
    std::optional<bool> override_;
};

} // namespace platform
