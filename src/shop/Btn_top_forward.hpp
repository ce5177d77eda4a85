// The arrow buttons of the shop's animal carousel (the top one).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Animator;
}

namespace game {

class ShopSetup;

/// The arrows of the shop's animal carousel.
class Btn_top_forward : public engine::Component {
public:
    engine::Ref<ShopSetup> shopSetup;
    /// The carousel panel's slide animation.
    engine::Ref<engine::Animator> slide;

    /// Next animal, sliding the panel right.
    void selectForward();
    /// Previous animal, sliding the panel left.
    void selecBack();
};

} // namespace game
