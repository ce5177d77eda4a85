/*
 * Starts the game program as a child process and checks the exit code, output and error text of
 * its printing options. Each test first prepares a data folder, by saving a profile through
 * desktop storage or by planting a bad file, and then names it on the command line. ScopedServices
 * must be in place before Save(), which writes through the storage it provides.
 */
#include "platform/FolderLock.hpp"
#include "platform/StorageDesktop.hpp"
#include "profile/UserData.hpp"
#include "support/Executable.hpp"
#include "support/ScopedServices.hpp"
#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The quotes keep a path with spaces in one argument; the path itself must not contain a single
// quote.
testsupport::Outcome printProfile(const std::filesystem::path& dataDir) {
    return testsupport::rampflight("--print-profile --data-dir '" + dataDir.string() + "'");
}

std::string runPrintProfile(const std::filesystem::path& dataDir) {
    const testsupport::Outcome run = printProfile(dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

TEST(PrintProfileCommand, PrintsTheSavedProfileOfTheGivenDataFolder) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    testsupport::ScopedServices services{{.storage = &storage}};
    game::UserData saved;
    saved.cash = -40;
    saved.chero = 2;
    saved.rair = 1.5f;
    saved.Save();

    const auto printed = nlohmann::json::parse(runPrintProfile(dir.path()));
    EXPECT_EQ(printed["cash"], -40);
    EXPECT_EQ(printed["chero"], 2);
    EXPECT_EQ(printed["rair"], 1.5);
    // Never set above, so this is the default, which is 1 and not 0.
    EXPECT_EQ(printed["hero0"], 1);
    EXPECT_EQ(printed.size(), 40u);

    // A folder that does not exist yet means a new profile: exit code 0 and defaults, not an
    // error.
    const auto fresh = nlohmann::json::parse(runPrintProfile(dir.path() / "fresh"));
    EXPECT_EQ(fresh["cash"], 0);
    EXPECT_EQ(fresh["ch3"], 2);
}

TEST(PrintProfileCommand, WorksWhileAGameHoldsTheFolder) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    testsupport::ScopedServices services{{.storage = &storage}};
    game::UserData saved;
    saved.cash = 77;
    saved.Save();
    // The test process holds the lock in place of a running game, and both child processes must
    // still succeed.
    platform::FolderLock game(dir.path().string());
    ASSERT_TRUE(game.held());

    EXPECT_EQ(nlohmann::json::parse(runPrintProfile(dir.path()))["cash"], 77);
    const testsupport::Outcome report =
        testsupport::rampflight("--print-services --data-dir '" + dir.path().string() + "'");
    EXPECT_EQ(report.exitCode, 0) << report.err;
}

TEST(PrintProfileCommand, ADamagedFileIsReportedNotPrintedAsDefaults) {
    testsupport::TempFolder dir;
    std::ofstream(dir.path() / "ZOPH.dat") << "not a save file";
    const testsupport::Outcome run = printProfile(dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
}

} // namespace
