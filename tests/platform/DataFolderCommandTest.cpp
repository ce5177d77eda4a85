// The data folder as the real executable meets it: held by another game, or no folder at all.
#include "platform/FolderLock.hpp"
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The folder goes between single quotes, so its path must not contain one itself.
testsupport::Outcome botJump(const fs::path& dataDir) {
    return testsupport::rampflight("--headless --run --autoplay --data-dir '" + dataDir.string() + "'");
}

TEST(DataFolderCommand, OneGamePerFolderAndTheHolderClearsLeftoverTemporaries) {
    testsupport::TempFolder dir;
    const fs::path leftover = dir.path() / "ZOPH.dat.tmp-Ab12Cd";
    std::ofstream(leftover) << "cut short";
    // The lock sits in an optional so that reset() can release it midway while the folder lives
    // on.
    std::optional<platform::FolderLock> other(std::in_place, dir.path().string());
    ASSERT_TRUE(other->held());

    const testsupport::Outcome refused = botJump(dir.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "") << "no jump is played";
    EXPECT_NE(refused.err.find("another rampflight is using the data folder " + dir.path().string()),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists(dir.path() / "ZOPH.dat"));
    EXPECT_TRUE(fs::exists(leftover)) << "it may belong to the game that holds the folder";

    // Once the lock is released the same command succeeds, writes its own ZOPH.dat and removes the
    // temporary that the refused run left alone.
    other.reset();
    const testsupport::Outcome played = botJump(dir.path());
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_TRUE(fs::exists(dir.path() / "ZOPH.dat"));
    EXPECT_FALSE(fs::exists(leftover));
}

TEST(DataFolderCommand, EveryFileThatCannotBeSavedIsToldOnceAndFailsTheRun) {
    testsupport::TempFolder dir;
    const fs::path notAFolder = dir.path() / "data";
    // A plain file at the folder's path makes saves below it fail with "Not a directory".
    std::ofstream(notAFolder) << "a file where the folder should be";

    const testsupport::Outcome run = botJump(notAFolder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("\"end\":\"rest\""), std::string::npos) << "the jump is played all the same";
    for (const char* file : {"/ZOPH.dat", "/game_services.json", "/replays/last-000001.rfr"}) {
        const std::string line = "cannot save " + notAFolder.string() + file + ": Not a directory";
        // If the line is missing, at is npos and at + 1 wraps to 0, so the second search covers
        // the whole text, finds nothing, and just the first expectation fails.
        const std::size_t at = run.err.find(line);
        EXPECT_NE(at, std::string::npos) << line << " in\n" << run.err;
        EXPECT_EQ(run.err.find(line, at + 1), std::string::npos) << "told once: " << line;
    }
    // Three files give three lines, so nothing else, such as a complaint about the lock, may reach
    // the error output.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3) << run.err;
}

} // namespace
