#pragma once

#include "engine/core/Component.hpp"

namespace game {

class ShopSetup;

/// The animal carousel's button: buys the animal on show for 3000 coins and chooses it, or chooses it when it
/// is owned.
class BuyOrUse : public engine::Component {
public:
    engine::Ref<ShopSetup> shopSetup;

    /// An animal the player cannot afford changes nothing, not even a sound. Otherwise the purchase (or the
    /// click), the choice, the save, the camera on the chosen hero and the redraw.
    void buyOrUse();
};

} // namespace game
