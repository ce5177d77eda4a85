/*
 * Switches a whole panel's buttons at once, so callers need not know which buttons it holds.
 */
#include "promo/PanelButtons.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace game {

void setButtonsInteractable(engine::GameObject& root, bool interactable) {
    for (engine::Button* b : root.getComponentsInChildren<engine::Button>()) b->interactable = interactable;
}

} // namespace game
