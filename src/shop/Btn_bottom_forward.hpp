// The arrow buttons of the shop's powerup carousel (the bottom one).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Animator;
}

namespace game {

class ShopSetup;

/// The arrows of the shop's powerup carousel.
class Btn_bottom_forward : public engine::Component {
public:
    engine::Ref<ShopSetup> shopSetup;
    /// The carousel panel's slide animation.
    engine::Ref<engine::Animator> slide;

    /// Next powerup, sliding the panel right.
    void selectForward();
    /// Previous powerup, sliding the panel left.
    void selecBack();
};

} // namespace game
