#include "game/run/UpdateMeter.hpp"

#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"

#include <charconv>
#include <system_error>

namespace game {

std::string UpdateMeter::format(float metres) {
    // The digits printf's "%.2f" gives, for a fraction of its cost: the height changes every frame of a
    // flight.
    char text[64];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text - 1, static_cast<double>(metres), std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0.00m";
    *end = 'm';
    return std::string(text, end + 1);
}

void UpdateMeter::update() {
    if (!label_) {
        label_ = getComponent<engine::Text>();
        // Forces a first write: `shown_` starts at 0, so a height of 0 would otherwise look
        // already shown.
        written_ = false;
    }
    engine::Text* label = label_.get();
    if (!label) return;
    const float metres = ScoreManager::currentAltitude;
    if (written_ && metres == shown_) return;
    label->setText(format(metres));
    written_ = true;
    shown_ = metres;
}

} // namespace game
