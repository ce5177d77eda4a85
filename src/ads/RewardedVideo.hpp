#pragma once

namespace game {

/// A rewarded video is loaded and ready to show (the ad start-up's loaded flag).
bool rewardLoaded();

/// The name of the free-coins button's offer picture, by which the button tells an offer is on.
inline constexpr char kFreeCoinsOffer[] = "bar_coins_freecoins";

} // namespace game
