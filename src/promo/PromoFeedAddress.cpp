/*
 * Picks the feed's address by precedence: the flag, then a non-empty environment variable, then
 * the configured address or, in a headless run, none.
 */
#include "promo/PromoFeedAddress.hpp"

#include "platform/LinkRules.hpp"

#include <stdexcept>

namespace game {

std::string PromoFeedAddress::fromSettings(const std::optional<std::string>& flag,
                                           const platform::EnvLookup& env, bool headless,
                                           const std::string& configured) {
    std::optional<std::string> value = flag;
    const char* fromEnv = env(kEnv);
    // An empty flag counts as given: it keeps the environment out and ends in the exception below,
    // as it has no http prefix.
    if (!value && fromEnv && *fromEnv) value = fromEnv;
    if (!value) return headless ? std::string() : configured;
    if (*value == "off") return {};
    const bool web = value->starts_with("http://") || value->starts_with("https://");
    if (!web || !platform::desktopLink(*value))
        throw std::invalid_argument("--promo-feed: expected an http or https address or \"off\", not \"" +
                                    *value + "\"");
    return *value;
}

} // namespace game
