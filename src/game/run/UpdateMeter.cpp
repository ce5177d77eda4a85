#include "game/run/UpdateMeter.hpp"

#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"

#include <cstdio>

namespace game {

std::string UpdateMeter::format(float metres) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2fm", static_cast<double>(metres));
    return text;
}

void UpdateMeter::update() {
    if (auto* label = getComponent<engine::Text>()) label->setText(format(ScoreManager::currentAltitude));
}

} // namespace game
