/*
 * Exercises the lock that keeps two games out of one data folder, through its three outcomes. The
 * constructor either takes the lock, goes on without one so that held() is false, or throws
 * FolderBusy. Which one follows depends on what already stands at the lock file's name and on
 * whether the folder can hold such a file at all.
 */
#include "platform/FolderLock.hpp"

#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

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
        // Reached when the constructor did not throw, which would mean two holders at once.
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
    // The first path is a regular file and the second does not exist. Construction succeeds for
    // both, so held() is what tells a caller that there is no lock.
    for (const auto& folder : {dir.path() / "file", dir.path() / "missing"}) {
        FolderLock lock(folder.string());
        EXPECT_FALSE(lock.held()) << folder;
    }
}

TEST(FolderLock, ALockFileThatCannotBeUsedIsRefusedLikeAHeldOne) {
    const struct {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*make)(const std::filesystem::path& lock, const std::filesystem::path& elsewhere);
    } cases[] = {
        {"a link to a file",
         [](const auto& lock, const auto& elsewhere) {
             std::ofstream(elsewhere) << "";
             std::filesystem::create_symlink(elsewhere, lock);
         }},
        {"a dangling link",
         [](const auto& lock, const auto& elsewhere) { std::filesystem::create_symlink(elsewhere, lock); }},
        {"a folder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); }},
        {"a FIFO", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, since each puts something different at the same lock name.
        testsupport::TempFolder dir;
        const auto lock = dir.path() / FolderLock::kFileName;
        c.make(lock, dir.path() / "elsewhere");
        try {
            FolderLock taken(dir.path().string());
            ADD_FAILURE() << "taken: " << taken.held();
        } catch (const FolderBusy& e) {
            // The message has to name the lock file itself, not just the folder around it.
            EXPECT_NE(std::string(e.what()).find(lock.string()), std::string::npos) << e.what();
        }
    }
}

} // namespace
