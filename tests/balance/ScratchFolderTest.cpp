// Where a balancing report keeps its children's data folders.
#include "balance/ScratchFolder.hpp"

#include "support/TempFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Sets or unsets TMPDIR for one test and puts back what was there.
class TmpdirSet {
public:
    explicit TmpdirSet(const char* value) {
        if (const char* was = std::getenv("TMPDIR")) before_ = was;
        if (value)
            ::setenv("TMPDIR", value, 1);
        else
            ::unsetenv("TMPDIR");
    }
    ~TmpdirSet() {
        if (before_)
            ::setenv("TMPDIR", before_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    TmpdirSet(const TmpdirSet&) = delete;
    TmpdirSet& operator=(const TmpdirSet&) = delete;

private:
    std::optional<std::string> before_;
};

TEST(ScratchFolder, GoesWhereTmpdirSaysElseIntoMemory) {
    testsupport::TempFolder dir;
    {
        const TmpdirSet set(dir.path().c_str());
        EXPECT_EQ(balance::ScratchFolder::base(), dir.path());
        const balance::ScratchFolder scratch;
        EXPECT_EQ(scratch.path().parent_path(), dir.path());
    }
    const TmpdirSet unset(nullptr);
    if (!fs::is_directory(balance::ScratchFolder::kMemoryFolder)) GTEST_SKIP() << "no /dev/shm here";
    EXPECT_EQ(balance::ScratchFolder::base(), fs::path(balance::ScratchFolder::kMemoryFolder));
    fs::path made;
    {
        const balance::ScratchFolder scratch;
        made = scratch.path();
        EXPECT_EQ(made.parent_path(), fs::path(balance::ScratchFolder::kMemoryFolder));
        EXPECT_TRUE(fs::is_directory(made));
    }
    EXPECT_FALSE(fs::exists(made)) << "removed at the report's end";
}

} // namespace
