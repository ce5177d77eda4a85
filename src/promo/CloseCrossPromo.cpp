/*
 * Starts the closing of the promotion panel: it reports the event, turns the panel's buttons off
 * and sets off three separate animations. With no live `CrossPromo` or no panel, the steps that
 * need them are skipped.
 */
#include "promo/CloseCrossPromo.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "promo/CrossPromo.hpp"
#include "promo/PanelButtons.hpp"
#include "promo/PromoEvents.hpp"
#include "ui/FonasFade.hpp"
#include "ui/ImageFadeOut.hpp"

namespace game {

void CloseCrossPromo::close() {
    promoEvent("Cross Promotion:Close:" + CrossPromo::bId, 1.0f);
    CrossPromo* promo = CrossPromo::Instance.get();
    engine::GameObject* panel = promo ? promo->crossPromo.get() : nullptr;
    // With the buttons off, another press cannot restart the fade.
    if (panel) setButtonsInteractable(*panel, false);
    FonasFade::fadeout = true;
    // The banner on show: the other layout's lies hidden under an inactive root.
    if (panel)
        if (auto* fade = panel->getComponentInChildren<ImageFadeOut>()) fade->setEnabled(true);
    if (engine::GameObject* bot = promo ? promo->promoBot.get() : nullptr)
        if (auto* animator = bot->getComponentInChildren<engine::Animator>(true))
            animator->setTrigger("flyout");
}

} // namespace game
