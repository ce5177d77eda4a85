/*
 * Covers which addresses the game may open and how the desktop opens them. The rule functions turn
 * a requested link into the address to open, or into nothing when it is refused, with a narrower
 * choice for a web page than for the desktop. LinksDesktop then hands the accepted address to an
 * opener program, after asking a query program whether a deep link has a handler. The fixture puts
 * small Python scripts in place of both programs and a map in place of the environment, so the
 * tests do not depend on the desktop they run on.
 */
#include "platform/LinksDesktop.hpp"

#include "platform/LinkRules.hpp"
#include "support/TempFolder.hpp"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(LinkRules, ReverseDomainNames) {
    // A name needs at least two parts joined by dots, and "a.b" is the shortest kind. Digits and
    // underscores may follow the first letter of a part.
    for (const char* good : {"com.example.game", "lt.zoph.rampflight_2", "a.b"})
        EXPECT_TRUE(platform::isReverseDomainName(good)) << good;
    // Refused are empty parts, parts that begin with a digit (1x, 12345), shell characters,
    // slashes, spaces, bytes outside ASCII and a trailing newline.
    for (const char* bad :
         {"", "game", ".com.x", "com..x", "com.x.", "com.1x", "com.x;rm -rf ~", "com.x/../y", "com.x$(id)",
          "com.x`id`", "com.x y", "com.ex\xc3\xa4mple", "crossfacebook.12345.page", "com.x\n"})
        EXPECT_FALSE(platform::isReverseDomainName(bad)) << bad;
    // The limit is 255 characters in all: "a." and 253 more pass, one more fails.
    EXPECT_TRUE(platform::isReverseDomainName("a." + std::string(253, 'b')));
    EXPECT_FALSE(platform::isReverseDomainName("a." + std::string(254, 'b')));
}

TEST(LinkRules, OpensOnlyAllowedSchemesAndMapsStoreLinks) {
    // An empty optional means refused. Store links are rebuilt as web addresses, and just for an
    // app id or a pub: search. The id must be a valid reverse domain name, and the maker's name
    // may not bring in slashes or an escaped ampersand (%26), which could add a parameter to the
    // new address.
    const struct {
        std::string url;
        std::optional<std::string> opened;
    } cases[] = {
        {"https://example.com/page?fref=ts", "https://example.com/page?fref=ts"},
        {"http://example.com/", "http://example.com/"},
        {"fb://profile/12345", "fb://profile/12345"},
        {"twitter://user?screen_name=someone", "twitter://user?screen_name=someone"},
        {"instagram://user?username=someone", "instagram://user?username=someone"},
        {"market://details?id=com.example.game",
         "https://play.google.com/store/apps/details?id=com.example.game"},
        {"market://details?id=com.x;reboot", std::nullopt},
        {"market://details?id=", std::nullopt},
        {"market://search?q=x", std::nullopt},
        {"market://search?q=pub:Some_Maker2", "https://play.google.com/store/search?q=pub:Some_Maker2"},
        {"market://search?q=pub:", std::nullopt},
        {"market://search?q=pub:a.b/../c", std::nullopt},
        {"market://search?q=pub:x%26c=1", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"JAVASCRIPT:alert(1)", std::nullopt},
        {"data:text/html,x", std::nullopt},
        {"https://", std::nullopt},
        {"https://x.com/$(reboot)", std::nullopt},
        {"https://x.com/`reboot`", std::nullopt},
        {"https://x.com/;reboot", std::nullopt},
        {"https://x.com/a|b", std::nullopt},
        {"https://x.com/a b", std::nullopt},
        {"https://x.com/\n--help", std::nullopt},
        {"--help", std::nullopt},
        {"https://x.com/" + std::string(platform::kMaxLinkLength, 'a'), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::desktopLink(c.url), c.opened) << c.url;
}

TEST(LinkRules, APageOpensOnlyTheHttpsAddressesTheDesktopOpens) {
    const struct {
        std::string url;
        std::optional<std::string> opened;
    } cases[] = {
        {"https://www.youtube.com/user/zoph", "https://www.youtube.com/user/zoph"},
        {"HTTPS://example.com/a?b=c", "HTTPS://example.com/a?b=c"},
        // The store's web page stands for its app link, as on the desktop.
        {"market://details?id=lt.zoph.rampflight",
         "https://play.google.com/store/apps/details?id=lt.zoph.rampflight"},
        {"http://example.com/", std::nullopt},
        {"fb://profile/12345", std::nullopt},
        {"twitter://user?screen_name=zoph", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"https://example.com/\"onmouseover=\"x", std::nullopt},
        {"https://", std::nullopt},
        {"//example.com/", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::browserLink(c.url), c.opened) << c.url;
}

class LinksDesktopTest : public ::testing::Test {
protected:
    /// An opener that appends its one argument to a file, so the test sees exactly what it was given, on a
    /// desktop whose only scheme handler beside the web's is one for `handled`.
    platform::LinksDesktop links(const std::string& handled = "fb") {
        // The path is pasted into Python source between single quotes, so it must hold no quote or
        // backslash. With -c, sys.argv[1:] is what the opener was given, and repr shows one
        // argument as ['...'], so a split address would be visible as several items.
        const std::string code =
            "import sys; open('" + record().string() + "', 'a').write(repr(sys.argv[1:]) + '\\n')";
        // Answers with a desktop entry name for the one handled scheme and with an empty line for
        // others, which stands for no handler.
        const std::string query =
            "import sys; print('app.desktop' if sys.argv[1] == 'x-scheme-handler/" + handled + "' else '')";
        // The lookup keeps the fixture's this and returns pointers into env, so the result must
        // not outlive the fixture, and a returned pointer lasts no longer than its entry in the
        // map.
        return platform::LinksDesktop({"python3", "-c", code},
                                      [this](const char* k) -> const char* {
                                          auto it = env.find(k);
                                          return it == env.end() ? nullptr : it->second.c_str();
                                      },
                                      {"python3", "-c", query});
    }
    std::filesystem::path record() const { return dir.path() / "opened.txt"; }
    std::string waitForRecord() const {
        // The opener is a separate process, so this polls for its file for up to 500 × 10 ms = 5
        // s.
        for (int i = 0; i < 500 && !std::filesystem::exists(record()); ++i) std::this_thread::sleep_for(10ms);
        // The file exists from the moment it is opened, before its text is in it, so the opener
        // gets a little longer to finish writing.
        std::this_thread::sleep_for(50ms);
        std::ifstream in(record());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The entry has a header line and nothing more, so it can be recognised by its file name
    // alone.
    void addEntry(const std::filesystem::path& folder, const std::string& id) {
        std::filesystem::create_directories(folder / "applications");
        std::ofstream(folder / "applications" / (id + ".desktop")) << "[Desktop Entry]\n";
    }

    testsupport::TempFolder dir;
    std::map<std::string, std::string> env;
};

TEST_F(LinksDesktopTest, StartsTheOpenerWithTheAddressAsItsOneArgument) {
    auto l = links();
    EXPECT_TRUE(l.open("market://details?id=com.example.game"));
    EXPECT_EQ(waitForRecord(), "['https://play.google.com/store/apps/details?id=com.example.game']\n");
}

TEST_F(LinksDesktopTest, ADeepLinkWithoutAHandlerOnTheDesktopStartsNothing) {
    auto l = links("fb");
    EXPECT_FALSE(l.open("twitter://user?screen_name=someone"));
    EXPECT_FALSE(l.open("instagram://user?username=someone"));
    EXPECT_TRUE(l.open("fb://profile/12345"));
    // One line in the record shows that the two refused links did not start the opener either.
    EXPECT_EQ(waitForRecord(), "['fb://profile/12345']\n");
    // A query program that cannot be started counts as no handler, so the deep link is refused,
    // while a web address is opened without asking.
    platform::LinksDesktop noQuery({"python3", "-c", "pass"}, {}, {(dir.path() / "no-such-query").string()});
    EXPECT_FALSE(noQuery.open("fb://profile/12345"));
    EXPECT_TRUE(noQuery.open("https://example.com/")) << "web pages need no question";
}

TEST_F(LinksDesktopTest, RefusedAddressesStartNothing) {
    auto l = links();
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://x.com/$(touch /tmp/x)",
                            "market://details?id=a.b;touch x"})
        EXPECT_FALSE(l.open(url)) << url;
    // There is nothing to poll for when nothing should happen, so a wrongly started opener gets a
    // fixed time to leave its record.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(std::filesystem::exists(record()));
}

TEST_F(LinksDesktopTest, AMissingOpenerIsAFailure) {
    platform::LinksDesktop l({(dir.path() / "no-such-opener").string()});
    EXPECT_FALSE(l.open("https://example.com/"));
}

TEST_F(LinksDesktopTest, InstalledAppsAreFoundByTheirDesktopEntry) {
    env["XDG_DATA_HOME"] = (dir.path() / "home").string();
    // The folder sys1 is never created, so the search has to pass over a missing folder to find
    // the entry in sys2.
    env["XDG_DATA_DIRS"] = (dir.path() / "sys1").string() + ":" + (dir.path() / "sys2").string();
    addEntry(dir.path() / "home", "com.example.mine");
    addEntry(dir.path() / "sys2", "com.example.shared");
    // An entry named like a hostile id must still not count: the id never reaches a path.
    addEntry(dir.path() / "home", "com.example.x;y");
    auto l = links();
    EXPECT_TRUE(l.isInstalled("com.example.mine"));
    EXPECT_TRUE(l.isInstalled("com.example.shared"));
    EXPECT_FALSE(l.isInstalled("com.example.other"));
    EXPECT_FALSE(l.isInstalled("com.example.x;y"));
    EXPECT_FALSE(l.isInstalled("../home/applications/com.example.mine"));
    EXPECT_FALSE(l.isInstalled("crossfacebook.12345.page"));
}

TEST_F(LinksDesktopTest, DataFoldersFollowTheXdgDefaults) {
    // With HOME alone set, the player's own folder comes first, followed by the two system folders
    // that the XDG rules name as defaults.
    env["HOME"] = "/home/player";
    EXPECT_EQ(links().applicationFolders(),
              (std::vector<std::string>{"/home/player/.local/share/applications",
                                        "/usr/local/share/applications", "/usr/share/applications"}));
}

} // namespace
