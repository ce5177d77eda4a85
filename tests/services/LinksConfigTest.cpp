// The installed links configuration: what it takes, and what a damaged one leaves off.
#include "services/LinksConfig.hpp"

#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using game::LinksConfig;

// An empty expected string covers both a value that was left empty or absent and one that was
// refused. The warning list tells them apart, because a refused value adds a line and an absent
// one adds none.
struct Case {
    const char* text;
    std::string promoFeed;
    std::string twitter;
    std::string publisher;
    std::vector<std::string> warnedAbout; ///< each warning line mentions one of these, in order
};

TEST(LinksConfig, TakesPlainNamesAndWebAddressesAndLeavesTheRestOff) {
    // Fields are judged one by one: the number 7 as an account costs that field alone, and
    // "Ok_Maker" beside it is kept. Text that is not a whole JSON object loses everything, as the
    // unclosed row shows: its web address is dropped too.
    const Case cases[] = {
        {R"j({"promoFeed": "", "twitterAccount": "", "storePublisher": ""})j", "", "", "", {}},
        {R"j({"promoFeed": "https://promo.example.org/feed.json", "twitterAccount": "some.one",
             "storePublisher": "Some_Maker", "unknownKey": 3})j",
         "https://promo.example.org/feed.json",
         "some.one",
         "Some_Maker",
         {}},
        {R"j({"promoFeed": "file:///etc/passwd", "twitterAccount": "a/../b", "storePublisher": "x y"})j",
         "",
         "",
         "",
         {"promoFeed", "twitterAccount", "storePublisher"}},
        {R"j({"twitterAccount": "$(reboot)", "storePublisher": "Maker-Name"})j",
         "",
         "",
         "",
         {"twitterAccount", "storePublisher"}},
        {R"j({"twitterAccount": 7, "storePublisher": "Ok_Maker"})j", "", "", "Ok_Maker", {"twitterAccount"}},
        {R"j({"promoFeed": "http://127.0.0.1:8000/feed.json")j", "", "", "", {"not a JSON object"}},
        {R"j(["twitterAccount", "someone"])j", "", "", "", {"not a JSON object"}},
        {"", "", "", "", {"not a JSON object"}},
    };
    testsupport::TempFolder dir;
    const auto file = dir.path() / "links.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. Opening also truncates, so a short row keeps no tail of a longer one before
        // it.
        std::ofstream(file) << c.text;
        std::vector<std::string> warnings;
        const LinksConfig config = LinksConfig::load(file, warnings);
        EXPECT_EQ(config.promoFeed, c.promoFeed) << c.text;
        EXPECT_EQ(config.accounts.twitterAccount, c.twitter) << c.text;
        EXPECT_EQ(config.accounts.publisher, c.publisher) << c.text;
        // This must be an ASSERT, because the loop below uses one index for both lists and would
        // run past the shorter one.
        ASSERT_EQ(warnings.size(), c.warnedAbout.size()) << c.text;
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_NE(warnings[i].find(c.warnedAbout[i]), std::string::npos) << warnings[i];
            EXPECT_NE(warnings[i].find(file.string()), std::string::npos) << warnings[i];
        }
    }
}

TEST(LinksConfig, AMissingFileIsQuietAndAFifoOrAFolderNeverBlocks) {
    testsupport::TempFolder dir;
    std::vector<std::string> warnings;
    LinksConfig::load(dir.path() / "none.json", warnings);
    EXPECT_TRUE(warnings.empty());

    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a load that
    // did so would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    for (const char* odd : {"fifo", "."}) {
        warnings.clear();
        const LinksConfig config = LinksConfig::load(dir.path() / odd, warnings);
        EXPECT_TRUE(config.accounts.twitterAccount.empty());
        ASSERT_EQ(warnings.size(), 1u) << odd;
        EXPECT_NE(warnings[0].find("not a regular file"), std::string::npos) << warnings[0];
    }

    // A huge file is not read at all.
    std::ofstream(dir.path() / "huge.json") << std::string(100 * 1024, ' ') << "{}";
    // The 102,402 bytes are spaces followed by an empty object, which is valid JSON, so size is
    // the one ground for refusing it.
    warnings.clear();
    LinksConfig::load(dir.path() / "huge.json", warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("too large"), std::string::npos) << warnings[0];
}

} // namespace
