// `cmake --install` lays the game out as a desktop expects, and the desktop's own validators agree.
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::runCommand;

// The desktop entry, the metainfo and every icon file are named after this id, and the entry's
// Icon= has to equal it.
constexpr const char* kAppId = "org.rampflight.Rampflight";

// The quotes keep a path with blanks as one word of the command; the path must hold no single
// quote itself.
std::string quoted(const fs::path& p) {
    std::string q = "'";
    q += p.string();
    q += '\'';
    return q;
}

// Gives what follows `start` on the first line that begins with it. The result is empty when no
// line does, when the file cannot be opened and when nothing follows, so callers cannot tell these
// apart.
std::string lineStartingWith(const fs::path& file, const std::string& start) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
    }
    return {};
}

TEST(Install, PutsTheBinaryItsEntryIconsAndMetainfoWhereADesktopLooks) {
    testsupport::TempFolder prefix;
    // The tested binary is expected at the top of the build folder, which is the folder that cmake
    // --install needs.
    const fs::path build = fs::path(RAMPFLIGHT_BINARY).parent_path();
    const auto install =
        runCommand("cmake --install " + quoted(build) + " --prefix " + quoted(prefix.path()));
    ASSERT_EQ(install.exitCode, 0) << install.err;

    const fs::path binary = prefix.path() / "bin/rampflight";
    EXPECT_TRUE(fs::is_regular_file(binary));
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
    const fs::path entry = prefix.path() / "share/applications" / (std::string(kAppId) + ".desktop");
    const fs::path metainfo = prefix.path() / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(entry));
    ASSERT_TRUE(fs::is_regular_file(metainfo));
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const fs::path icon = prefix.path() / "share/icons/hicolor" / (side + "x" + side) / "apps" /
                              (std::string(kAppId) + ".png");
        EXPECT_TRUE(fs::is_regular_file(icon)) << icon;
        // file_size() throws for a missing file, so the size counts as 0 then and this check fails
        // without ending the test. The bound of 100 bytes rules out an empty icon.
        EXPECT_GT(fs::exists(icon) ? fs::file_size(icon) : 0u, 100u) << icon;
    }
    EXPECT_EQ(lineStartingWith(entry, "Icon="), kAppId);

    const auto desktop = runCommand("desktop-file-validate " + quoted(entry));
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    // A mere warning can leave the exit code at 0, so the output has to be empty too.
    EXPECT_EQ(desktop.out + desktop.err, "") << "no warnings either";
    // With --no-net the result does not depend on a connection.
    const auto appstream = runCommand("appstreamcli validate --no-net " + quoted(metainfo));
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;

    // The man page, and the links configuration with no host and no account of anybody's in it.
    EXPECT_TRUE(fs::is_regular_file(prefix.path() / "share/man/man6/rampflight.6"));
    const fs::path links = prefix.path() / "share/rampflight/links.json";
    ASSERT_TRUE(fs::is_regular_file(links));
    std::ifstream linksIn(links);
    const std::string linksText{std::istreambuf_iterator<char>(linksIn), std::istreambuf_iterator<char>()};
    EXPECT_EQ(linksText.find("http"), std::string::npos) << linksText;
    EXPECT_NE(linksText.find("\"storePublisher\": \"\""), std::string::npos) << linksText;
    // An empty result means that no release line starts with this build's version. The four
    // leading blanks are part of the match, so the file's indentation matters.
    EXPECT_NE(lineStartingWith(metainfo, "    <release version=\"" RAMPFLIGHT_VERSION "\""), "");

    // Everything installed is in the manifest, so that it can be removed again.
    std::ifstream manifest(build / "install_manifest.txt");
    // The install above has just written the manifest, one path on each line.
    std::set<std::string> listed;
    for (std::string line; std::getline(manifest, line);) listed.insert(line);
    for (const fs::path& file : {binary, entry, metainfo, links})
        EXPECT_EQ(listed.count(file.string()), 1u) << file;

    // The entry's command is the installed game, and it runs.
    const std::string exec = lineStartingWith(entry, "Exec=");
    // The full path under the chosen prefix, so the entry works even where that bin folder is not
    // on the PATH.
    EXPECT_EQ(exec, binary.string());
    const auto run =
        runCommand(exec + " --headless --run --frames 30" + testsupport::dataDirArg(prefix.path() / "data"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Thirty frames have to stop the run before the jump ends by itself, so the summary names the
    // limit as the end.
    EXPECT_NE(run.out.find("\"end\":\"frame-limit\""), std::string::npos) << run.out;
}

} // namespace
