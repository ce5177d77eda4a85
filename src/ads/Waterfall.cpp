#include "ads/Waterfall.hpp"

namespace game {

void Waterfall::showInterstitial() {}

void Waterfall::showRewarded() {}

} // namespace game
