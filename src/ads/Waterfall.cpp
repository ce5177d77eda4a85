#include "ads/Waterfall.hpp"

namespace game {

void Waterfall::showInterstitial() {}

} // namespace game
