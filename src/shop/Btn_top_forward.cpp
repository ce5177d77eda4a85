/*
 * Both arrows browse the animal carousel, passing 1 for forward and -1 for back with its slide
 * animation.
 */
#include "shop/Btn_top_forward.hpp"

#include "engine/anim/Animator.hpp"
#include "shop/Carousel.hpp"
#include "shop/ShopSetup.hpp"

namespace game {

void Btn_top_forward::selectForward() {
    browse(shopSetup.get(), Carousel::Animals, 1, slide.get());
}

void Btn_top_forward::selecBack() {
    browse(shopSetup.get(), Carousel::Animals, -1, slide.get());
}

} // namespace game
