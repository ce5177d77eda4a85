/*
 * Moves one carousel, redraws it and slides its panel. The position may leave its range here for a
 * moment, because the redraw wraps it before using it.
 */
#include "shop/Carousel.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "shop/ShopSetup.hpp"
#include "ui/Sounds.hpp"

namespace game {

void browse(ShopSetup* shop, Carousel carousel, int step) {
    Sounds::PlayClick();
    if (!shop) return;
    if (carousel == Carousel::Animals) {
        shop->currentAnimal += step;
        shop->updateAnimals();
    } else {
        shop->currentPowerup += step;
        shop->updatePowerups();
    }
    // The enum value is the child index, so reordering the shop object's children would slide the
    // wrong panel.
    const auto index = static_cast<std::size_t>(carousel);
    const engine::GameObject& owner = shop->gameObject();
    if (index >= owner.childCount()) return;
    if (auto* slide = owner.child(index).getComponent<engine::Animator>()) {
        slide->play(step > 0 ? kSlideRight : kSlideLeft);
    }
}

} // namespace game
