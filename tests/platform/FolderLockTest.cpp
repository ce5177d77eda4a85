/*
 * Checks that a folder lock has one holder at a time: a second attempt throws FolderBusy naming
 * the folder, even within one process, and destroying the holder frees the folder. Where no lock
 * file can be made, construction succeeds and held returns false.
 */
#include "platform/FolderLock.hpp"

#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::FolderBusy;
using platform::FolderLock;

TEST(FolderLock, OneHolderAtATimeAndFreeAgainOnceItLetsGo) {
    testsupport::TempFolder dir;
    const std::string folder = dir.path().string();
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_TRUE(first->held());
    try {
        FolderLock second(folder);
        ADD_FAILURE() << "a second lock on a held folder";
    } catch (const FolderBusy& e) {
        EXPECT_NE(std::string(e.what()).find(folder), std::string::npos) << e.what();
    }
    first.reset();
    FolderLock third(folder);
    EXPECT_TRUE(third.held());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / FolderLock::kFileName));
}

TEST(FolderLock, AFolderThatCannotHoldALockFileGoesUnlockedRatherThanFailing) {
    testsupport::TempFolder dir;
    std::ofstream(dir.path() / "file") << "not a folder";
    // One path is a regular file and the other does not exist, so neither can contain a lock file.
    for (const auto& folder : {dir.path() / "file", dir.path() / "missing"}) {
        FolderLock lock(folder.string());
        EXPECT_FALSE(lock.held()) << folder;
    }
}

} // namespace
