#include "driver/MenuPilot.hpp"

#include "driver/AutoPilot.hpp"
#include "driver/ObjectPaths.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "game/run/RunStage.hpp"

#include <optional>

namespace driver {

MenuPilot::MenuPilot(engine::Engine& engine, int mode)
    : engine_(engine), mode_(mode), pilot_(makeAutoPilot(engine)) {}

MenuPilot::~MenuPilot() = default;

void MenuPilot::poll(engine::InputState& next) {
    pilot_->poll(next);
    if (pilot_->closingAd()) {
        clicking_ = false;
        return;
    }
    if (clicking_) {
        // A click is a press in one frame and the release in the next.
        next.mouseHeld[0] = false;
        clicking_ = false;
        return;
    }
    if (!stage_) stage_ = game::RunStage::find(engine_);
    // Once a hero is flown the menus are closed until the scene reloads: no need to look for buttons.
    if (stage_ && stage_->hero()) return;
    clicking_ = pressMenuButton(next);
}

bool MenuPilot::pressMenuButton(engine::InputState& next) {
    for (const char* name : {kModeButtons[mode_], game::names::kPlay}) {
        const engine::Button* button = findTappable(engine_, name);
        const std::optional<engine::Vec2> at = button ? tapPoint(*button) : std::nullopt;
        if (!at) continue;
        next.pointer = *at;
        next.mouseHeld[0] = true;
        return true;
    }
    return false;
}

} // namespace driver
