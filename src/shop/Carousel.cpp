/*
 * Moves one carousel by a step and has it redrawn. The click sounds even without a shop, but then
 * nothing moves and no slide plays.
 */
#include "shop/Carousel.hpp"

#include "engine/anim/Animator.hpp"
#include "shop/ShopSetup.hpp"
#include "ui/Sounds.hpp"

namespace game {

void browse(ShopSetup* shop, Carousel carousel, int step, engine::Animator* slide) {
    Sounds::PlayClick();
    if (!shop) return;
    if (carousel == Carousel::Animals) {
        shop->currentAnimal += step;
        shop->updateAnimals();
    } else {
        shop->currentPowerup += step;
        shop->updatePowerups();
    }
    if (slide) slide->play(step > 0 ? kSlideRight : kSlideLeft);
}

} // namespace game
