#pragma once

#include "engine/core/Component.hpp"

namespace game {

class ShopSetup;

/// Where the ad placement finds the scene's shop: on the object named `names::kPrefs`, found by that name
/// again after each reload of the game scene.
class Prefs : public engine::Component {
public:
    engine::Ref<ShopSetup> shopSetup;

    /// At least one finger is down and one of them touched down this frame.
    static bool tapto();
};

} // namespace game
