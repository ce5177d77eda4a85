#include "promo/PromoEvents.hpp"

#include "platform/Analytics.hpp"
#include "platform/Services.hpp"
#include "services/ConsentGate.hpp"

namespace game {

namespace {

// Event names carry the feed's bundle ids; every real one fits well within this.
constexpr std::size_t kMaxEventName = 256;

} // namespace

void promoEvent(std::string_view name, float value) {
    platform::Analytics* analytics = platform::services().analytics;
    if (analytics && ConsentGate::isOpen()) analytics->designEvent(name.substr(0, kMaxEventName), value);
}

void promoError(std::string_view message) {
    platform::Analytics* analytics = platform::services().analytics;
    if (analytics && ConsentGate::isOpen()) analytics->errorEvent(platform::ErrorSeverity::Info, message);
}

} // namespace game
