/*
 * Plays the click and reports the press for menu buttons, and closes the screen a button sits on
 * by handing the button's parent object to the screen stack.
 */
#include "services/ButtonPress.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "services/AnalyticsLogs.hpp"
#include "ui/Sounds.hpp"

namespace game {

void clickAndReport(std::string_view buttonName) {
    Sounds::PlayClick();
    if (AnalyticsLogs* logs = AnalyticsLogs::Instance.get()) logs->LogButtonClick(buttonName);
}

void closeOwnScreen(const engine::Component& button) {
    engine::GameObject* panel = button.gameObject().parent();
    if (panel) engine::ScreenStack::of(button.engine()).close(*panel);
}

} // namespace game
