/*
 * Passes redraws on to the shop when the reference is live, and scans the current touches for one
 * that has just begun.
 */
#include "shop/Prefs.hpp"

#include "engine/core/Input.hpp"
#include "shop/ShopSetup.hpp"

namespace game {

void Prefs::updateShop() {
    if (ShopSetup* shop = shopSetup.get()) shop->updateShop();
}

bool Prefs::tapto() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::getTouch(i).phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

} // namespace game
