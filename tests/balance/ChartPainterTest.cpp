/*
 * Saves charts as PNG files and reads the results back from disk. A good save must keep the
 * picture's size, while one that is cut short or aimed at a symbolic link must report failure.
 */
#include "balance/ChartPainter.hpp"

#include "platform/Images.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ChartPainter, SavesAPngThatReadsBackAtItsSize) {
    testsupport::TempFolder dir;
    const balance::ChartPainter chart(120, 80);
    std::string error;
    ASSERT_TRUE(chart.savePng((dir.path() / "chart.png").string(), error)) << error;
    const auto size = platform::imageSize(slurp(dir.path() / "chart.png"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 120);
    EXPECT_EQ(size->height, 80);
}

TEST(ChartPainter, AWriteThatCannotBeCompletedIsAnErrorAndLeavesNoPicture) {
    testsupport::TempFolder dir;
    const balance::ChartPainter chart(400, 300);
    const fs::path file = dir.path() / "chart.png";
    std::string error;
    {
        // Lives only in this block, so the write of `elsewhere` further down is not limited.
        testsupport::FileSizeLimit fullDisk(64);
        EXPECT_FALSE(chart.savePng(file.string(), error));
    }
    // This is the system's own text for EFBIG, so the cause of the failed write reaches the
    // caller.
    EXPECT_EQ(error, "File too large");
    EXPECT_FALSE(fs::exists(file));

    const fs::path elsewhere = dir.path() / "elsewhere";
    std::ofstream(elsewhere) << "theirs";
    // The name is free because the failed save left nothing behind. Saving must not write through
    // the link into its target.
    fs::create_symlink(elsewhere, file);
    EXPECT_FALSE(chart.savePng(file.string(), error));
    EXPECT_EQ(slurp(elsewhere), "theirs");
}

} // namespace
