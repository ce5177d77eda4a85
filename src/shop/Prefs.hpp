// The marker through which the ad placement finds the shop.
#pragma once

#include "ads/ShopDisplay.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ShopSetup;

/// Where the ad placement finds the scene's shop: on the object named `names::kPrefs`, found by that name
/// again after each reload of the game scene. It hands the ad placement's redraw on to the shop.
class Prefs : public ShopDisplay {
public:
    engine::Ref<ShopSetup> shopSetup;

    void updateShop() override;

    /// At least one finger is down and one of them touched down this frame.
    static bool tapto();
};

} // namespace game
