/*
 * Looks up the rectangle beside a graphic and multiplies its two colours per channel, alpha
 * included: 0.5 times 0.5 draws at 0.25.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Color Graphic::drawColor() const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a};
}

} // namespace engine
