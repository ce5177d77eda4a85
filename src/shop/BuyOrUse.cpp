/*
 * Turns a press into a purchase or a plain selection, depending on whether the profile already
 * owns the shown animal.
 */
#include "shop/BuyOrUse.hpp"

#include "game/tables/ShopPrices.hpp"
#include "profile/UserData.hpp"
#include "shop/ShopSetup.hpp"
#include "ui/Sounds.hpp"

namespace game {

void BuyOrUse::buyOrUse() {
    ShopSetup* shop = shopSetup.get();
    UserData* profile = UserData::Instance.get();
    if (!shop || !profile) return;
    const int animal = shop->currentAnimal;
    if (profile->hero(animal) <= 0) {
        // Checked before anything changes, so a purchase cannot take the coins below zero: exactly
        // the price is enough and leaves 0.
        if (profile->cash < kAnimalPrice) return;
        Sounds::PlayBuy();
        profile->cash -= kAnimalPrice;
        profile->setHero(animal, 1);
    } else {
        Sounds::PlayClick();
    }
    profile->chero = animal;
    profile->Save();
    heroChosen.emit();
    shop->updateShop();
}

} // namespace game
