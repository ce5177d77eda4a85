/*
 * Both arrows hand the shared browse step the powerup carousel and differ only in direction, 1 or
 * -1.
 */
#include "shop/Btn_bottom_forward.hpp"

#include "engine/anim/Animator.hpp"
#include "shop/Carousel.hpp"
#include "shop/ShopSetup.hpp"

namespace game {

void Btn_bottom_forward::selectForward() {
    browse(shopSetup.get(), Carousel::Powerups, 1, slide.get());
}

void Btn_bottom_forward::selecBack() {
    browse(shopSetup.get(), Carousel::Powerups, -1, slide.get());
}

} // namespace game
