#include "platform/AdNetwork.hpp"

#include <algorithm>

namespace platform {

void AdNetwork::subscribe(AdListener& listener) {
    if (std::ranges::find(listeners_, &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AdNetwork::unsubscribe(AdListener& listener) {
    std::erase(listeners_, &listener);
}

void AdNetwork::post(Delivery event) {
    queue_.push_back(std::move(event));
}

void AdNetwork::pump() {
    advance();
    // What handlers queue now waits for the next frame, so a handler that asks again at once cannot spin
    // inside one frame. A listener that unsubscribes while events go out hears no more of them.
    std::vector<Delivery> due;
    due.swap(queue_);
    for (const Delivery& event : due) {
        const std::vector<AdListener*> hearing = listeners_;
        for (AdListener* listener : hearing)
            if (std::ranges::find(listeners_, listener) != listeners_.end()) event(*listener);
    }
}

} // namespace platform
