/*
 * Turns the query part of a page's address into command-line words. Known options come out in
 * their order as "--name", followed by the value as a word of its own, and whatever is not
 * accepted goes to a separate list of reasons. One refused option does not stop the others.
 */
#include "platform/PageQuery.hpp"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(PageQuery, TakesTheOptionsThatChooseWhatIsPlayed) {
    // The leading question mark is optional and empty pieces such as "&&" are skipped. Escapes are
    // decoded in names and values alike: %68ero is hero, %2C a comma and + a space. Flags take no
    // value, though run=1 counts as run.
    const struct {
        const char* query;
        Words arguments;
    } cases[] = {
        {"", {}},
        {"?", {}},
        {"?autoplay&run&hero=0&seed=7", {"--autoplay", "--run", "--hero", "0", "--seed", "7"}},
        {"autoplay&run=1&headless", {"--autoplay", "--run", "--headless"}},
        {"?mode=trial&jumps=3&&frames=600", {"--mode", "trial", "--jumps", "3", "--frames", "600"}},
        {"?powerups=1%2C2%2C0%2C3", {"--powerups", "1,2,0,3"}},
        {"?gdpr=yes&consent=no&ads=slow&services=fail",
         {"--gdpr", "yes", "--consent", "no", "--ads", "slow", "--services", "fail"}},
        {"?promo-feed=off", {"--promo-feed", "off"}},
        // Values go on as they are: the command line says what is wrong with them.
        {"?hero=9&seed=-1", {"--hero", "9", "--seed", "-1"}},
        {"?seed=a+b", {"--seed", "a b"}},
        {"?%68ero=2", {"--hero", "2"}},
    };
    for (const auto& c : cases) {
        const platform::PageCommand command = platform::pageCommand(c.query);
        EXPECT_EQ(command.arguments, c.arguments) << c.query;
        EXPECT_TRUE(command.refused.empty()) << c.query << ": " << command.refused.front();
    }
}

TEST(PageQuery, LeavesOutWhatNamesFilesFoldersOrAddressesAndSaysWhy) {
    // %00 is refused although its digits are valid, so no zero byte gets into an argument. Names
    // are matched without dashes, so "--hero" is unknown.
    const struct {
        const char* query;
        const char* why;
    } cases[] = {
        {"?data-dir=/tmp", "not an option a page takes"},
        {"?script=%2Fetc%2Fpasswd", "not an option a page takes"},
        {"?screenshot=x.png&at=3", "not an option a page takes"},
        {"?replay=a.replay", "not an option a page takes"},
        {"?balance=10&out=x", "not an option a page takes"},
        {"?promo-feed=https://evil.example/feed.json", "promo-feed takes only off"},
        {"?--hero=1", "not an option a page takes"},
        {"?run=yes", "run takes no value"},
        {"?hero", "hero needs a value"},
        {"?hero=", "hero needs a value"},
        {"?seed=%zz", "a broken %-escape"},
        {"?seed=7%", "a broken %-escape"},
        {"?seed=7%0", "a broken %-escape"},
        {"?seed=7%00", "a broken %-escape"},
    };
    for (const auto& c : cases) {
        const platform::PageCommand command = platform::pageCommand(c.query);
        // This has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(command.refused.empty()) << c.query;
        EXPECT_NE(command.refused.front().find(c.why), std::string::npos)
            << c.query << ": " << command.refused.front();
        EXPECT_TRUE(command.arguments.empty()) << c.query;
    }
    // What is refused leaves the rest as it was.
    const platform::PageCommand mixed = platform::pageCommand("?hero=1&data-dir=/x&seed=7");
    EXPECT_EQ(mixed.arguments, (Words{"--hero", "1", "--seed", "7"}));
    EXPECT_EQ(mixed.refused.size(), 1u);
}

} // namespace
