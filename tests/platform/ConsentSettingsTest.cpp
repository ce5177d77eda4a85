/*
 * Checks how two optional flag texts and the environment are turned into consent settings. The
 * lookup function is passed in and backed by a map, so the tests neither read nor change the real
 * environment. The accepted cases show that a flag wins over its environment variable and that
 * letter case does not matter. The refused ones expect std::invalid_argument with a message that
 * mentions the setting or the value at fault.
 */
#include "platform/ConsentSettings.hpp"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Env = std::map<std::string, std::string>;

// The lambda keeps a reference to the map and returns pointers into its strings, so the map must
// outlive the lookup.
platform::EnvLookup lookupIn(const Env& env) {
    return [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
}

struct ConsentCase {
    const char* title;
    std::optional<std::string> gdprFlag;
    std::optional<std::string> consentFlag;
    Env env;
    std::optional<bool> canCollect;
    // The outer optional says whether anything was chosen, the inner one holds the choice.
    // "unknown" therefore gives a set outer value with an empty inner one, which does not equal
    // std::nullopt.
    std::optional<std::optional<bool>> gdpr;
};

class ConsentFromSettings : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentFromSettings, GivesTheChosenValues) {
    const ConsentCase& c = GetParam();
    const auto settings = platform::consentFromSettings(c.gdprFlag, c.consentFlag, lookupIn(c.env));
    EXPECT_EQ(settings.canCollect, c.canCollect) << c.title;
    EXPECT_EQ(settings.gdpr, c.gdpr) << c.title;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentFromSettings,
    ::testing::Values(
        ConsentCase{"nothing set", {}, {}, {}, std::nullopt, std::nullopt},
        ConsentCase{"flags", "no", "yes", {}, true, false},
        ConsentCase{"gdpr applies", "yes", "no", {}, false, true},
        ConsentCase{
            "gdpr unknown is set, as no value", "unknown", {}, {}, std::nullopt, std::optional<bool>()},
        ConsentCase{
            "environment", {}, {}, {{"RAMPFLIGHT_GDPR", "no"}, {"RAMPFLIGHT_CONSENT", "yes"}}, true, false},
        ConsentCase{"flags win over the environment",
                    "YES",
                    "No",
                    {{"RAMPFLIGHT_GDPR", "no"}, {"RAMPFLIGHT_CONSENT", "yes"}},
                    false,
                    true},
        ConsentCase{
            "one from each", "Unknown", {}, {{"RAMPFLIGHT_CONSENT", "yes"}}, true, std::optional<bool>()}));

TEST(ConsentFromSettingsErrors, NameTheBadSetting) {
    const Env none;
    const Env badEnv = {{"RAMPFLIGHT_CONSENT", "maybe"}};
    // An empty text counts as a bad value, unlike an absent optional, which lets the environment
    // decide.
    const struct {
        std::optional<std::string> gdpr, consent;
        const Env& env;
        const char* mentions;
    } table[] = {{"perhaps", {}, none, "gdpr"},
                 {{}, "unknown", none, "consent"}, // consent has no unknown
                 {"", {}, none, "gdpr"},
                 {{}, {}, badEnv, "maybe"}};
    for (const auto& row : table) {
        try {
            (void)platform::consentFromSettings(row.gdpr, row.consent, lookupIn(row.env));
            ADD_FAILURE() << "accepted a bad value, expected mention of " << row.mentions;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(row.mentions), std::string::npos) << e.what();
        }
    }
}

} // namespace
