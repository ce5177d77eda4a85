#include "game/run/UpdateMeter.hpp"

#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"

#include <cstdio>

namespace game {

// Rounds to two decimals. The largest float needs 39 digits before the point, so 48 characters
// hold it.
std::string UpdateMeter::format(float metres) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2fm", static_cast<double>(metres));
    return text;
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
