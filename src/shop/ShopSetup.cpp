/*
 * Draws the shop from the profile and the scene's tables. updateShop redraws both carousels and
 * the balance, and onEnable runs it after resetting the free-coins button, while browsing calls
 * one carousel's update alone. Each update wraps its position before using it as an index, so a
 * caller may first step it past either end. A missing profile reads as no coins and nothing
 * bought.
 */
#include "shop/ShopSetup.hpp"

#include "ads/AdsInit.hpp"
#include "ads/Waterfall.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/tables/ShopPrices.hpp"
#include "profile/UserData.hpp"

#include <string>

namespace game {

namespace {

// Any overshoot lands on the opposite end, so this suits single steps only. With 4 entries, -1
// gives 3 and 4 gives 0, but 5 gives 0 as well.
int wrapped(int position, int count) {
    if (position < 0) return count - 1;
    if (position > count - 1) return 0;
    return position;
}

void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->setText(std::move(value));
}

void setColor(const engine::Ref<engine::Text>& text, engine::Color c) {
    if (engine::Text* t = text.get()) t->setColor(c);
}

void setSprite(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.get()) i->sprite = sprite;
}

std::string titled(const std::string& title, const std::string& description) {
    return title + ": \n" + description;
}

} // namespace

void ShopSetup::awake() {
    redC = engine::Color::rgb(235, 86, 56, 255);
    yellowC = engine::Color::rgb(255, 213, 0, 255);
    Instance.take(this);
    const UserData* profile = UserData::Instance.get();
    // May be out of range here, since updateAnimals wraps it before indexing.
    currentAnimal = profile ? profile->chero : 0;
}

void ShopSetup::onEnable() {
    // updateShop can switch this picture to ad but never back, so an old offer has to be cleared
    // before it runs.
    setSprite(adsBtn, noad);
    if (engine::Image* image = adsBtn.get()) {
        if (auto* button = image->gameObject().getComponent<engine::Button>()) button->interactable = true;
    }
    updateShop();
}

void ShopSetup::updateShop() {
    updateAnimals();
    updatePowerups();
    const UserData* profile = UserData::Instance.get();
    setText(bank, std::to_string(profile ? profile->cash : 0));
    // An ad-free player gets no video, so no offer of one.
    if (AdsInit::rewardLoaded && !Waterfall::adFree()) setSprite(adsBtn, ad);
}

void ShopSetup::updateAnimals() {
    currentAnimal = wrapped(currentAnimal, 4);
    const auto i = static_cast<std::size_t>(currentAnimal);
    setText(animalDescription, titled(animalTitles[i], animalDescriptions[i]));
    const UserData* profile = UserData::Instance.get();
    const int cash = profile ? profile->cash : 0;
    // Animal 0 is never for sale; the others are until the profile holds a value above 0 for them.
    const bool forSale = currentAnimal != 0 && (profile ? profile->hero(currentAnimal) : 0) <= 0;
    if (engine::GameObject* coin = animalCoin.get()) coin->setActive(forSale);
    if (forSale) {
        setSprite(animalIcon, animalIconsDisabled[i]);
        setText(animalPrice, std::to_string(kAnimalPrice));
        const bool affordable = cash >= kAnimalPrice;
        setSprite(animalButtonImage, affordable ? buy : buy_disabled);
        setColor(animalPrice, affordable ? yellowC : redC);
        return;
    }
    setText(animalPrice, "");
    setSprite(animalIcon, animalIconsEnabled[i]);
    const bool chosen = profile && profile->chero == currentAnimal;
    setSprite(animalButtonImage, chosen ? use_disabled : use);
}

void ShopSetup::updatePowerups() {
    currentPowerup = wrapped(currentPowerup, 6);
    const auto i = static_cast<std::size_t>(currentPowerup);
    setText(powerupDescription, titled(powerupTitles[i], powerupDescriptions[i]));
    setSprite(poweruplIcon, powerupImages[i]);
    setText(powerupPrice, std::to_string(costs[i]));
    const UserData* profile = UserData::Instance.get();
    const int cash = profile ? profile->cash : 0;
    const int count = profile ? profile->bought(currentPowerup) : 0;
    // The price colour follows the cash alone, while the button also needs room under the limit.
    // With a cost of 100, 150 coins and 3 of 3 bought, the price is yellow but the button shows
    // buy_disabled.
    if (cash < costs[i]) {
        setSprite(powerupButtonImage, buy_disabled);
        setColor(powerupPrice, redC);
    } else {
        setColor(powerupPrice, yellowC);
        setSprite(powerupButtonImage, count < limits[i] ? buy : buy_disabled);
    }
    if (limits[i] >= 1) {
        setText(powerupBought, "BOUGHT " + std::to_string(count) + " OF " + std::to_string(limits[i]));
    }
}

} // namespace game
