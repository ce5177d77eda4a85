/*
 * Passes the promotion's reports to analytics. Consent is checked at each call, so reports made
 * before it is given are lost, not queued, and later ones go through.
 */
#include "promo/PromoEvents.hpp"

#include "platform/Analytics.hpp"
#include "platform/Services.hpp"
#include "services/ConsentGate.hpp"

namespace game {

void promoEvent(std::string_view name, float value) {
    platform::Analytics* analytics = platform::services().analytics;
    if (analytics && ConsentGate::isOpen()) analytics->designEvent(name, value);
}

void promoError(std::string_view message) {
    platform::Analytics* analytics = platform::services().analytics;
    if (analytics && ConsentGate::isOpen()) analytics->errorEvent(platform::ErrorSeverity::Info, message);
}

} // namespace game
