// What the real executable maps: processes that download nothing, show no text and write no picture load
// neither libcurl nor SDL2_ttf, SDL2_image or fontconfig (nor the libraries those pull in).
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

/// Whether the dynamic loader's trace in `err` shows it opening a file whose name has `library` in it.
bool opened(const std::string& err, const std::string& library) {
    return err.find("file=" + library) != std::string::npos;
}

TEST(LoadedLibraries, OnlyWhatTheRunUses) {
    testsupport::TempFolder dir;
    const char* onDemand[] = {"libcurl", "libSDL2_ttf", "libSDL2_image", "libfontconfig"};
    const auto help = testsupport::runCommand("LD_DEBUG=files " RAMPFLIGHT_BINARY " --help");
    ASSERT_EQ(help.exitCode, 0);
    ASSERT_TRUE(opened(help.err, "libSDL2")) << "the loader's trace is missing: " << help.err.substr(0, 200);
    const auto jump = testsupport::runCommand("LD_DEBUG=files " RAMPFLIGHT_BINARY
                                              " --headless --run --autoplay --frames 120" +
                                              testsupport::dataDirArg(dir.path() / "jump"));
    ASSERT_EQ(jump.exitCode, 0) << jump.err.substr(0, 500);
    for (const char* library : onDemand) {
        EXPECT_FALSE(opened(help.err, library)) << "--help loads " << library;
        EXPECT_FALSE(opened(jump.err, library)) << "a headless jump loads " << library;
    }
    // A screenshot needs text and a PNG writer: they load on demand and work.
    const std::filesystem::path shot = dir.path() / "shot.png";
    const auto shoot = testsupport::runCommand(
        "LD_DEBUG=files " RAMPFLIGHT_BINARY " --headless --run --autoplay --at 1 --screenshot '" +
        shot.string() + "'" + testsupport::dataDirArg(dir.path() / "shot"));
    EXPECT_EQ(shoot.exitCode, 0) << shoot.err.substr(0, 500);
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    EXPECT_TRUE(opened(shoot.err, "libSDL2_image"));
    EXPECT_TRUE(opened(shoot.err, "libSDL2_ttf"));
    EXPECT_FALSE(opened(shoot.err, "libcurl"));
}

} // namespace
