/*
 * Finds a graphic's rectangle, computes its drawn colour and reports ray target changes to the
 * engine.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

void Graphic::setRaycastTarget(bool on) {
    // An unchanged value returns early, so it does not count as a user-interface change.
    if (raycastTarget_ == on) return;
    raycastTarget_ = on;
    if (attached()) engine().uiChanged();
}

Color Graphic::drawColor() const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a};
}

} // namespace engine
