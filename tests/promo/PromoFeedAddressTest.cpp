/*
 * Checks how the feed address is picked from a flag, an environment value and a configured
 * default, and which texts are refused. fromSettings() takes all of these as arguments, so the
 * tests need no real environment; the word off switches the feed off, and an empty result means
 * the same.
 */
#include "promo/PromoFeedAddress.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using game::PromoFeedAddress;

TEST(PromoFeedAddress, TheFlagBeatsTheEnvironmentAndHeadlessRunsStayOffline) {
    const std::string home = "https://promo.example.org/configured.json";
    // The flag wins over the environment, which wins over home. Headless drops only home: an
    // address given by flag or environment still holds. An empty environment value counts as not
    // set.
    const struct {
        std::optional<std::string> flag;
        const char* env;
        bool headless;
        std::string address;
    } cases[] = {
        {std::nullopt, nullptr, false, home},
        {std::nullopt, nullptr, true, ""},
        {std::nullopt, "", false, home},
        {std::nullopt, "http://127.0.0.1:8000/feed.json", true, "http://127.0.0.1:8000/feed.json"},
        {"http://127.0.0.1:9/feed.json", "http://127.0.0.1:8000/feed.json", false,
         "http://127.0.0.1:9/feed.json"},
        {"off", "http://127.0.0.1:8000/feed.json", false, ""},
        {std::nullopt, "off", false, ""},
        {"https://promo.example.org/f.json", nullptr, true, "https://promo.example.org/f.json"},
    };
    for (const auto& c : cases) {
        const auto env = [&](const char*) { return c.env; };
        EXPECT_EQ(PromoFeedAddress::fromSettings(c.flag, env, c.headless, home), c.address)
            << c.flag.value_or("-") << " " << c.env;
    }
}

TEST(PromoFeedAddress, WithNothingConfiguredTheFeedIsOff) {
    const auto noEnv = [](const char*) -> const char* { return nullptr; };
    EXPECT_EQ(PromoFeedAddress::fromSettings(std::nullopt, noEnv, false, ""), "");
    EXPECT_EQ(PromoFeedAddress::current, "") << "the game carries no address of its own";
}

TEST(PromoFeedAddress, RefusesWhatIsNotAWebAddress) {
    const auto noEnv = [](const char*) -> const char* { return nullptr; };
    // The switch word is matched in lower case only, so OFF is refused, and an empty flag is an
    // error although an empty environment value is not. A missing scheme or a space in the address
    // is refused too.
    for (const char* bad : {"", "OFF", "file:///etc/passwd", "127.0.0.1:8000/feed.json", "fb://profile/1",
                            "https://x.org/a b", "https://x.org/$(id)"})
        EXPECT_THROW(PromoFeedAddress::fromSettings(std::string(bad), noEnv, false, ""),
                     std::invalid_argument)
            << bad;
    const auto badEnv = [](const char*) { return "javascript:alert(1)"; };
    EXPECT_THROW(PromoFeedAddress::fromSettings(std::nullopt, badEnv, false, ""), std::invalid_argument);
}

} // namespace
