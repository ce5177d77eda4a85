#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The part of the shop that the ad placement redraws after paying a reward: the balance and the buttons.
/// The shop's locator (`Prefs`) derives from it and sits on the object named `Waterfall::kShopObject`.
class ShopDisplay : public engine::Component {
public:
    virtual void updateShop() = 0;
};

} // namespace game
