/*
 * One button buys and chooses: an animal not yet owned is paid for and marked as owned first, then
 * both paths set chero, save, update the camera's hero and redraw the shop.
 */
#include "shop/BuyOrUse.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/CameraFollow.hpp"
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
        // Leaves before anything changes; coins equal to the price are enough and bring the
        // balance to exactly 0.
        if (profile->cash < kAnimalPrice) return;
        Sounds::PlayBuy();
        profile->cash -= kAnimalPrice;
        profile->setHero(animal, 1);
    } else {
        Sounds::PlayClick();
    }
    profile->chero = animal;
    profile->Save();
    if (engine::GameObject* camera = engine().findWithTag(tags::kMainCamera)) {
        if (auto* follow = camera->getComponent<CameraFollow>()) follow->updateHero();
    }
    shop->updateShop();
}

} // namespace game
