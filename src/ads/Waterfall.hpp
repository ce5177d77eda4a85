#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The game scene's ad placement point.
class Waterfall : public engine::Component {
public:
    /// Asks for an interstitial: the buttons that leave a run, a match or the game call it right before the
    /// game scene reloads. Until the ad network is wired in there is nothing to show, so it does nothing.
    static void showInterstitial();
    /// Shows the loaded rewarded video, or asks for one; the free-coins button calls it. Without an ad
    /// network there is nothing to show or ask for.
    static void showRewarded();
};

} // namespace game
