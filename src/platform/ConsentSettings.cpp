/*
 * Works out the consent overrides given at start-up. For each setting the raw text is picked from
 * the flag or the environment, parsed into a local value, and stored only if it is a known word;
 * otherwise an exception ends the whole read. A setting nobody gave stays empty in the result.
 */
#include "platform/ConsentSettings.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {

namespace {

bool sameWord(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

// The flag wins over the environment; an empty result means neither was set.
std::optional<std::string> chosen(const std::optional<std::string>& flag, const EnvLookup& env,
                                  const char* name) {
    if (flag) return flag;
    // Calling an empty std::function would throw, so a missing lookup counts as nothing set.
    if (!env) return std::nullopt;
    const char* value = env(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

} // namespace

bool parseGdprValue(std::string_view text, std::optional<bool>& gdpr) {
    if (sameWord(text, "unknown")) {
        gdpr.reset();
        return true;
    }
    // Parsing into a local keeps gdpr untouched when the word is unknown.
    bool applies = false;
    if (!parseConsentValue(text, applies)) return false;
    gdpr = applies;
    return true;
}

bool parseConsentValue(std::string_view text, bool& consent) {
    if (sameWord(text, "yes"))
        consent = true;
    else if (sameWord(text, "no"))
        consent = false;
    else
        return false;
    return true;
}

ConsentFlags consentFromSettings(const std::optional<std::string>& gdprFlag,
                                 const std::optional<std::string>& consentFlag, const EnvLookup& env) {
    ConsentFlags settings;
    if (auto text = chosen(gdprFlag, env, kGdprEnv)) {
        std::optional<bool> gdpr;
        if (!parseGdprValue(*text, gdpr))
            throw std::invalid_argument("--gdpr (or RAMPFLIGHT_GDPR) must be yes, no or unknown, not '" +
                                        *text + "'");
        // The outer optional is filled even when gdpr is empty, which keeps a stated "unknown"
        // distinct from no setting at all.
        settings.gdpr = gdpr;
    }
    if (auto text = chosen(consentFlag, env, kConsentEnv)) {
        bool consent = false;
        if (!parseConsentValue(*text, consent))
            throw std::invalid_argument("--consent (or RAMPFLIGHT_CONSENT) must be yes or no, not '" + *text +
                                        "'");
        settings.canCollect = consent;
    }
    return settings;
}

} // namespace platform
