/*
 * Resolves consent afresh at each query: the override from the flags first, then the stored
 * integer, else no answer. The yes/no, three-way and still-to-ask queries share that one lookup,
 * so they agree with each other and see a new answer at once.
 */
#include "platform/ConsentState.hpp"

#include "platform/Prefs.hpp"

namespace platform {

ConsentState::ConsentState(Prefs* prefs, const ConsentFlags& flags, std::optional<bool> zoneGdpr)
    : prefs_(prefs), gdpr_(flags.gdpr ? *flags.gdpr : zoneGdpr), override_(flags.canCollect) {}

std::optional<bool> ConsentState::answered() const {
    if (override_) return override_;
    if (!prefs_ || !prefs_->hasKey(kPrefsKey)) return std::nullopt;
    return prefs_->getInt(kPrefsKey) > 0;
}

bool ConsentState::canCollectPersonalInfo() const {
    return answered().value_or(false);
}

std::optional<bool> ConsentState::gdprApplies() const {
    return gdpr_;
}

ConsentStatus ConsentState::status() const {
    const auto answer = answered();
    if (!answer) return ConsentStatus::Unknown;
    return *answer ? ConsentStatus::Granted : ConsentStatus::Denied;
}

bool ConsentState::needsAnswer() const {
    // An unknown GDPR state counts as not applying, so no dialog is asked for then.
    return gdpr_.value_or(false) && !answered();
}

void ConsentState::answer(bool allowed) {
    if (!prefs_) return;
    prefs_->setInt(kPrefsKey, allowed ? 1 : 0);
    // A failed save keeps the answer for this session; the dialog comes back next time.
    prefs_->save();
}

} // namespace platform
