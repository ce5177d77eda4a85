#pragma once

#include <string>

namespace game {

/// Where the cross-promotion fetches its feed. The app sets it from its command line before any scene is
/// built; empty switches the feature off (nothing is fetched, nothing is logged).
struct PromoFeedAddress {
    static constexpr const char* kDefault = "https://rampflight.org/CrossPromo/GP/v2_01/ZOPH_GP.json";
    inline static std::string current = kDefault;
};

} // namespace game
