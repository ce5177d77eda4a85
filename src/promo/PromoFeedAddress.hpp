#pragma once

#include "platform/ConsentSettings.hpp"

#include <optional>
#include <string>

namespace game {

/// Where the cross-promotion fetches its feed. The app sets it from its command line before any scene is
/// built; empty switches the feature off (nothing is fetched, nothing is logged).
struct PromoFeedAddress {
    static constexpr const char* kEnv = "RAMPFLIGHT_PROMO_FEED";
    /// Off until the app sets it: the game has no feed of its own.
    inline static std::string current;

    /// The address from `--promo-feed URL|off` (else $RAMPFLIGHT_PROMO_FEED); empty means off. With
    /// neither, `configured` (the links configuration's, often empty), except headless, where it is off: a
    /// headless run never reaches the network unless told to. Throws std::invalid_argument for a value that
    /// is neither "off" nor an http or https address the game would open.
    static std::string fromSettings(const std::optional<std::string>& flag, const platform::EnvLookup& env,
                                    bool headless, const std::string& configured);
};

} // namespace game
