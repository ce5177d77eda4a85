/*
 * Stores the run's energy and mirrors it on the optional bar; NaN becomes 0, since clamping alone
 * need not catch it.
 */
#include "game/run/Energy.hpp"

#include "engine/ui/Slider.hpp"

#include <cmath>

namespace game {

void Energy::setValue(float v) {
    value_ = std::isnan(v) ? 0.0f : engine::clamp(v, 0.0f, kFull);
    if (engine::Slider* bar = view.get()) bar->setValue(value_);
}

} // namespace game
