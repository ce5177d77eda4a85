// Pins the bot's whole jump of every hero, through the real executable with a fresh data folder, so that a
// change of compiler, flags, Box2D or random numbers that moves the game shows up here. The replays of those
// jumps are pinned beside them: the release and the sanitizer builds must both play them to the same lines.
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kHeroes = 4; // giraffe, rhino, pug, croco
constexpr const char* kUpdate = "RAMPFLIGHT_UPDATE_GOLDEN=1 ctest --preset release -R Golden";

std::filesystem::path goldenFile() {
    return std::filesystem::path(RAMPFLIGHT_GOLDEN_DIR) / "bot-jumps.jsonl";
}

std::filesystem::path goldenReplay(int hero) {
    return std::filesystem::path(RAMPFLIGHT_GOLDEN_DIR) / "replays" /
           ("hero-" + std::to_string(hero) + ".rfr");
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

/// The summary line of one headless bot jump of `hero`, in a data folder of its own; with `keepReplay`, its
/// replay becomes the pinned one.
std::string botJumpLine(int hero, bool keepReplay) {
    testsupport::TempFolder dir;
    const std::filesystem::path data = dir.path() / ("hero" + std::to_string(hero));
    const testsupport::Outcome run =
        testsupport::rampflight("--headless --run --autoplay --seed 7 --hero " + std::to_string(hero) +
                                testsupport::dataDirArg(data));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    if (keepReplay) {
        std::filesystem::create_directories(goldenReplay(hero).parent_path());
        std::filesystem::copy_file(data / "replays" / "last-000001.rfr", goldenReplay(hero),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return firstLine(run.out);
}

TEST(Golden, TheBotJumpOfEveryHeroIsTheOneOnFile) {
    const char* update = std::getenv("RAMPFLIGHT_UPDATE_GOLDEN");
    const bool updating = update && std::string(update) == "1";
    std::vector<std::string> jumps;
    for (int hero = 0; hero < kHeroes; ++hero) jumps.push_back(botJumpLine(hero, updating));

    if (updating) {
        std::ofstream out(goldenFile(), std::ios::trunc);
        for (const std::string& line : jumps) out << line << '\n';
        ASSERT_TRUE(out.flush()) << "cannot write " << goldenFile();
        GTEST_SKIP() << "wrote " << goldenFile() << ": review the change and commit it";
    }

    std::vector<std::string> pinned;
    std::ifstream in(goldenFile());
    for (std::string line; std::getline(in, line);) pinned.push_back(line);
    ASSERT_EQ(pinned.size(), jumps.size())
        << "no golden lines in " << goldenFile() << "; make them with: " << kUpdate;
    for (std::size_t hero = 0; hero < jumps.size(); ++hero)
        EXPECT_EQ(jumps[hero], pinned[hero])
            << "hero " << hero << " flies another jump than " << goldenFile()
            << " pins. If the game changed on purpose, update it with: " << kUpdate
            << " (and the same with --preset debug must pass)";
}

TEST(Golden, ThePinnedReplaysPlayToThePinnedLines) {
    std::vector<std::string> pinned;
    std::ifstream in(goldenFile());
    for (std::string line; std::getline(in, line);) pinned.push_back(line);
    ASSERT_EQ(pinned.size(), static_cast<std::size_t>(kHeroes)) << "make them with: " << kUpdate;
    for (int hero = 0; hero < kHeroes; ++hero) {
        const testsupport::Outcome run =
            testsupport::rampflight("--headless --replay '" + goldenReplay(hero).string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(firstLine(run.out), pinned[static_cast<std::size_t>(hero)])
            << goldenReplay(hero) << " plays another jump; if the game changed on purpose: " << kUpdate;
    }
}

} // namespace
