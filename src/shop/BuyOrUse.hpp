#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"

namespace game {

class ShopSetup;

/// The animal carousel's button: buys the animal on show for 3000 coins and chooses it, or chooses it when it
/// is owned.
class BuyOrUse : public engine::Component {
public:
    engine::Ref<ShopSetup> shopSetup;
    /// The player chose the animal on show; the profile already holds the choice.
    engine::Signal<> heroChosen;

    /// An animal the player cannot afford changes nothing, not even a sound. Otherwise the purchase (or the
    /// click), the choice, the save, `heroChosen` (the camera turns to the chosen hero) and the redraw.
    void buyOrUse();
};

} // namespace game
