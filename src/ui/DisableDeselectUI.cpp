/*
 * Keeps the UI from being left without a selection: when an update finds none, the remembered
 * object is selected again.
 */
#include "ui/DisableDeselectUI.hpp"

#include "engine/ui/EventSystem.hpp"

namespace game {

void DisableDeselectUI::selectAndRemember(engine::GameObject* object) {
    // Stored even without an event system, so a later update can apply it; start replaces it with
    // the first selection if it runs afterwards.
    lastSelected = object;
    if (engine::EventSystem* events = engine::EventSystem::current()) events->setSelectedGameObject(object);
}

void DisableDeselectUI::start() {
    if (engine::EventSystem* events = engine::EventSystem::current())
        lastSelected = events->firstSelectedGameObject;
}

void DisableDeselectUI::update() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events && !events->currentSelectedGameObject()) events->setSelectedGameObject(lastSelected.get());
}

} // namespace game
