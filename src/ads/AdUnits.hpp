#pragma once

#include <array>
#include <string_view>

namespace game::ad_units {

// The ad units this game has on its network: index 0 phones, index 1 tablets.
inline constexpr std::array<std::string_view, 2> kInterstitial = {"4f0c2a9e7d1b46c8a35e90b2d7f6c1a4",
                                                                  "b83e5d21c09a4f7e8d6b2c4a1f93e075"};
inline constexpr std::array<std::string_view, 2> kRewardedVideo = {"e27a91c4d05b4a3f9c8e61d2b7f40a96",
                                                                   "9d4b7e02a61c45f8b3e0d9a7c2f5168e"};

} // namespace game::ad_units
