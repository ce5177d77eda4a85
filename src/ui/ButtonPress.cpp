/*
 * Shared steps for menu buttons. The click sounds whether or not a reporter exists, and hiding a
 * panel deactivates the button's direct parent without destroying it.
 */
#include "ui/ButtonPress.hpp"

#include "engine/core/Component.hpp"
#include "services/AnalyticsLogs.hpp"
#include "ui/Sounds.hpp"

namespace game {

void clickAndReport(std::string_view buttonName) {
    Sounds::PlayClick();
    if (AnalyticsLogs* logs = AnalyticsLogs::Instance.get()) logs->LogButtonClick(buttonName);
}

void hideParent(const engine::Component& button) {
    if (engine::GameObject* panel = button.gameObject().parent()) panel->setActive(false);
}

} // namespace game
