#include "ui/EnergyGain.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {
// Thrust drains a tenth per step and never raises the bar; anything above this is a refill.
constexpr float kSmallestGain = 0.5f;
} // namespace

void EnergyGain::start() {
    if (bar) last = bar->value();
    if (label) label->gameObject().setActive(false);
}

void EnergyGain::update() {
    if (!bar || !label) return;
    const float now = bar->value();
    engine::GameObject& shownObject = label->gameObject();
    if (now > last + kSmallestGain) {
        gained = shownObject.activeSelf() ? gained + (now - last) : now - last;
        shown = 0.0f;
        std::string text = "+";
        text += std::to_string(std::lround(gained));
        label->setText(std::move(text));
        shownObject.setActive(true);
    } else if (shownObject.activeSelf()) {
        shown += engine::Time::deltaTime();
        if (shown >= showSeconds) shownObject.setActive(false);
    }
    last = now;
}

} // namespace game
