#include "platform/HouseAdTimer.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

namespace platform {

void HouseAdTimer::update() {
    if (done()) return;
    // The game stands still under the ad, but its countdown runs.
    elapsed_ += engine::Time::unscaledDeltaTime();
    refresh();
}

void HouseAdTimer::refresh() {
    if (close) close->interactable = done();
    if (!caption) return;
    if (done()) {
        caption->setText(readyText);
        return;
    }
    const int left = static_cast<int>(std::ceil(seconds - elapsed_));
    caption->setText(waitText + std::to_string(left));
}

} // namespace platform
