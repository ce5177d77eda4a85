/*
 * Both arrows go through browse with a step of +1 or -1; without a shop a press still clicks but
 * moves nothing.
 */
#include "shop/Btn_bottom_forward.hpp"

#include "shop/Carousel.hpp"
#include "shop/ShopSetup.hpp"

namespace game {

void Btn_bottom_forward::selectForward() {
    browse(shopSetup.get(), Carousel::Powerups, 1);
}

void Btn_bottom_forward::selecBack() {
    browse(shopSetup.get(), Carousel::Powerups, -1);
}

} // namespace game
