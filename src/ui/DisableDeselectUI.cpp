/*
 * Restores a lost selection from a process-wide memory. start and selectAndRemember fill it, and
 * update uses it only while nothing is selected, so a live selection is left alone there.
 */
#include "ui/DisableDeselectUI.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiScreen.hpp"

namespace game {

void DisableDeselectUI::selectAndRemember(engine::GameObject* object) {
    lastSelected = object;
    // A null object has no engine to ask, so the current one, if any, stands in.
    engine::Engine* engine = object ? &object->engine() : engine::Engine::currentOrNull();
    if (engine::ScreenStack* screens = engine ? engine::ScreenStack::find(*engine) : nullptr) {
        screens->select(object);
    } else if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->setSelectedGameObject(object);
    }
}

void DisableDeselectUI::start() {
    if (engine::EventSystem* events = engine::EventSystem::current())
        lastSelected = events->firstSelectedGameObject;
}

void DisableDeselectUI::update() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || events->currentSelectedGameObject()) return;
    // Only a button of the screen on top comes back: never one under a dialog.
    engine::GameObject* back = lastSelected.get();
    if (const engine::ScreenStack* screens = engine::ScreenStack::find(engine()); screens && screens->top()) {
        // A remembered button that is gone or on another screen gives way to the top screen's
        // default control. lastSelected itself is not changed here.
        if (!back || screens->holding(*back) != screens->top()) back = screens->top()->defaultControl();
    }
    if (back) events->setSelectedGameObject(back);
}

} // namespace game
