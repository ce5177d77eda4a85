/*
 * A pointer entering a disabled or inactive button leaves the selection alone.
 */
#include "ui/UI_Selection_Manager.hpp"

#include "ui/DisableDeselectUI.hpp"

namespace game {

void UI_Selection_Manager::onPointerEnter() {
    if (isActiveAndEnabled()) DisableDeselectUI::selectAndRemember(&gameObject());
}

} // namespace game
