/*
 * Fits the promotion's frame to the current layout once at start, then shows the banner or closes
 * the panel on request.
 */
#include "promo/promoP_appear.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "promo/CrossPromo.hpp"

namespace game {

void promoP_appear::start() {
    // A root object, or a parent without a RectTransform, leaves the layout untouched.
    engine::GameObject* frame = gameObject().parent();
    auto* rect = frame ? frame->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float scale = CrossPromo::land ? kLandscapeScale : kPortraitScale;
    rect->setScale({scale, scale});
    rect->setAnchoredPosition(CrossPromo::land ? kLandscapePosition : kPortraitPosition);
}

void promoP_appear::appearPromo() {
    if (engine::GameObject* picture = promoImage.get()) picture->setActive(true);
}

void promoP_appear::disappear() {
    // Nothing is closed when the promotion or its panel is gone.
    CrossPromo* promo = CrossPromo::Instance.get();
    if (engine::GameObject* panel = promo ? promo->crossPromo.get() : nullptr)
        engine::ScreenStack::of(engine()).close(*panel);
}

} // namespace game
