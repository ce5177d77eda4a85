#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Text;
}

namespace game {

class ShopSetup;

/// The powerup carousel's button: buys one more of the powerup on show for the next single-player run.
class BuyAsset : public engine::Component {
public:
    engine::Ref<ShopSetup> shopSetup;
    /// The price text; its number is what a purchase costs.
    engine::Ref<engine::Text> cost;

    /// Refused without a sound when the coins are short or the count is at its limit (or the price text
    /// holds no number); otherwise the purchase sound, the coins, one more count, the save and the redraw.
    void buyAsset();
};

} // namespace game
