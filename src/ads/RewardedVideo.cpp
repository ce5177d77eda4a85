#include "ads/RewardedVideo.hpp"

namespace game {

// No ad network loads videos yet, so none is ever ready.
bool rewardLoaded() {
    return false;
}

} // namespace game
