/*
 * Turns the panel's buttons on by handing its own object to setButtonsInteractable.
 */
#include "promo/enableButtons.hpp"

#include "promo/PanelButtons.hpp"

namespace game {

void enableButtons::buttonsEnable() {
    setButtonsInteractable(gameObject(), true);
}

} // namespace game
