// Where a balancing report keeps its children's data folders.
#include "balance/ScratchFolder.hpp"

#include "support/EnvOverride.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, GoesWhereTmpdirSaysElseIntoMemory) {
    testsupport::TempFolder dir;
    {
        // Declared before the scratch folder, so the variable is still set when that folder is
        // destroyed. It ends with this block, ahead of the second half.
        const testsupport::EnvOverride set("TMPDIR", dir.path().c_str());
        EXPECT_EQ(balance::ScratchFolder::base(), dir.path());
        const balance::ScratchFolder scratch;
        EXPECT_EQ(scratch.path().parent_path(), dir.path());
    }
    // A null value removes the variable, which leaves the memory folder as the choice.
    const testsupport::EnvOverride unset("TMPDIR", nullptr);
    if (!fs::is_directory(balance::ScratchFolder::kMemoryFolder)) GTEST_SKIP() << "no /dev/shm here";
    EXPECT_EQ(balance::ScratchFolder::base(), fs::path(balance::ScratchFolder::kMemoryFolder));
    fs::path made;
    {
        const balance::ScratchFolder scratch;
        // Copied out because the check for removal comes after the object is gone.
        made = scratch.path();
        EXPECT_EQ(made.parent_path(), fs::path(balance::ScratchFolder::kMemoryFolder));
        EXPECT_TRUE(fs::is_directory(made));
    }
    EXPECT_FALSE(fs::exists(made)) << "removed at the report's end";
}

} // namespace
