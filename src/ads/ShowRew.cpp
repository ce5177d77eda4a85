#include "ads/ShowRew.hpp"

#include "ads/Waterfall.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "ui/DisableDeselectUI.hpp"

namespace game {

void ShowRew::showR() {
    auto* image = getComponent<engine::Image>();
    if (!image || image->sprite.name() != kOfferSprite) return;
    if (Waterfall::adFree()) return;
    if (Waterfall::Instance) Waterfall::Instance->showRewarded();
    image->sprite = spriteNoAd;
    if (auto* button = getComponent<engine::Button>()) button->interactable = false;
    DisableDeselectUI::selectAndRemember(btn_go.get());
}

} // namespace game
