// What the real executable maps: processes that open no window, play no sound, download nothing, show no
// text and write no picture load neither SDL2 nor libcurl, SDL2_ttf, SDL2_image or fontconfig (nor the
// libraries those pull in).
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

/// Whether the dynamic loader's trace in `err` shows it opening a file whose name has `library` in it.
bool opened(const std::string& err, const std::string& library) {
    return err.find("file=" + library) != std::string::npos;
}

TEST(LoadedLibraries, OnlyWhatTheRunUses) {
    testsupport::TempFolder dir;
    const char* onDemand[] = {"libSDL2-2.0", "libcurl", "libSDL2_ttf", "libSDL2_image", "libfontconfig"};
    const auto help = testsupport::runCommand("LD_DEBUG=files " RAMPFLIGHT_BINARY " --help");
    ASSERT_EQ(help.exitCode, 0);
    ASSERT_TRUE(opened(help.err, "libbox2d")) << "the loader's trace is missing: " << help.err.substr(0, 200);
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
    EXPECT_TRUE(opened(shoot.err, "libSDL2-2.0"));
    EXPECT_TRUE(opened(shoot.err, "libSDL2_image"));
    EXPECT_TRUE(opened(shoot.err, "libSDL2_ttf"));
    EXPECT_FALSE(opened(shoot.err, "libcurl"));
}

struct WithoutSdl {
    const char* args;
    int exitCode;
    const char* saidOnStderr; ///< besides the one line that names the broken library
};

// A broken SDL2 (here a file of that name that is no library, found first): what needs no SDL plays on,
// the rest says why it cannot and fails on its own.
TEST(LoadedLibraries, ABrokenSdlCostsOnlyWhatNeedsIt) {
    testsupport::TempFolder dir;
    const std::filesystem::path lib = dir.path() / "lib";
    std::filesystem::create_directories(lib);
    std::ofstream(lib / "libSDL2-2.0.so.0") << "not a library\n";
    const WithoutSdl cases[] = {
        {"--headless --run --autoplay", 0, ""},
        {"--headless --run --autoplay --at 1 --screenshot shot.png", 1, "cannot write"},
        // No window can open, so the bot plays one jump headless through the menus.
        {"--autoplay", 0, "no display"},
    };
    int n = 0;
    for (const WithoutSdl& c : cases) {
        SCOPED_TRACE(c.args);
        const std::filesystem::path folder = dir.path() / std::to_string(n++);
        std::filesystem::create_directories(folder);
        const auto run = testsupport::runCommand("cd '" + folder.string() + "' && LD_LIBRARY_PATH='" +
                                                 lib.string() + "' " RAMPFLIGHT_BINARY " " + c.args +
                                                 testsupport::dataDirArg(folder / "data"));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.out.find("\"end\":"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.saidOnStderr), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
        const bool needsSdl = c.exitCode != 0 || std::string(c.saidOnStderr) != "";
        EXPECT_EQ(run.err.find("libSDL2-2.0.so.0 unavailable") != std::string::npos, needsSdl) << run.err;
    }
}

} // namespace
