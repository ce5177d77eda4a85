/*
 * Reduces the consent service's answers to one yes or no.
 */
#include "services/ConsentGate.hpp"

#include "platform/Consent.hpp"
#include "platform/Services.hpp"

namespace game {

bool ConsentGate::isOpen() {
    const platform::Consent* consent = platform::services().consent;
    if (!consent) return false;
    if (consent->canCollectPersonalInfo()) return true;
    const auto gdpr = consent->gdprApplies();
    // An empty optional means unknown, which must not pass as "does not apply".
    return gdpr.has_value() && !*gdpr;
}

} // namespace game
