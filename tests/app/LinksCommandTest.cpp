// The links configuration through the real executable: the menu shows only the buttons it configures, and a
// damaged file is one line on stderr while the game plays on.
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::Outcome;

struct MenuCase {
    const char* links; ///< the file's text; null: no --links, as a build tree runs
    const char* script;
    int exitCode;
    const char* err; ///< what stderr must hold
};

TEST(LinksCommand, TheMenuShowsOnlyConfiguredButtonsAndADamagedFileLeavesThemOff) {
    const MenuCase cases[] = {
        {nullptr, "wait Single\nwait Twitter 0.5\n", 3, "line 2: wait 'Twitter'"},
        {R"({"twitterAccount": "example_account"})", "wait Single\nwait Twitter 0.5\nwait Facebook 0.5\n", 3,
         "line 3: wait 'Facebook'"},
        {R"({"facebookProfileId": "1", "facebookPage": "p", "youtubeChannel": "c", "storePublisher": "P"})",
         "wait Single\nwait Facebook 0.5\nwait YouTube 0.5\nwait MoreApps 0.5\n", 0, ""},
        {"{", "wait Single\n", 0, "links configuration"},
        {R"({"twitterAccount": "a b"})", "wait Single\nwait Twitter 0.5\n", 3, "twitterAccount \"a b\" is refused"},
    };
    for (const MenuCase& c : cases) {
        testsupport::TempFolder dir;
        std::ofstream(dir.path() / "script.txt") << c.script;
        std::string args = "--headless --script '" + (dir.path() / "script.txt").string() + "'" +
                           testsupport::dataDirArg(dir.path() / "data");
        if (c.links) {
            std::ofstream(dir.path() / "links.json") << c.links;
            args += " --links '" + (dir.path() / "links.json").string() + "'";
        }
        const Outcome run = testsupport::rampflight(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.script << run.err;
    }
}

} // namespace
