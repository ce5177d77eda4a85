// Jumps flown by the real executable, through the menus and straight from the ramp, replayed by it.
#include "engine/core/Engine.hpp"
#include "platform/StorageFake.hpp"
#include "profile/UserData.hpp"
#include "support/Executable.hpp"
#include "support/ScopedServices.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::dataDirArg;
using testsupport::rampflight;

/// A save file whose player owns `hero` and has chosen it, so the menus fly it.
std::string profileFlying(int hero) {
    // The storage fake and the services that hand it out are declared before the engine, and C++
    // destroys locals in reverse order, so both still exist while the engine goes.
    platform::StorageFake storage;
    testsupport::ScopedServices services({&storage});
    engine::Engine engine;
    auto& profile = engine.createObject("UserData").addComponent<game::UserData>();
    // Owning a hero and flying it are set separately. Without the second assignment the menu jumps
    // could carry another hero, and the check of the "hero" value in each summary would fail.
    profile.setHero(hero, 1);
    profile.chero = hero;
    return profile.saveBytes();
}

// A newline at the end of the text adds no empty element, so "a\nb\n" gives two lines, and empty
// text gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Reads in binary mode so that save files and recordings come back byte for byte; a file that
// cannot be opened yields an empty string.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayCommand : public ::testing::TestWithParam<int> {};

// Flies five jumps into one data folder, three through the menus and two straight from the ramp,
// then replays each recording in a process of its own and compares the printed lines.
TEST_P(ReplayCommand, EveryRecordedJumpReplaysToItsSummaryLine) {
    const int hero = GetParam();
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "ZOPH.dat", std::ios::binary) << profileFlying(hero);

    std::vector<std::string> flown;
    // Each hero gets a seed of its own: hero 0 flies with seed 1, hero 3 with seed 4.
    const std::string seed = std::to_string(hero + 1);
    const testsupport::Outcome menus =
        rampflight("--headless --autoplay --jumps 3 --seed " + seed + dataDirArg(data));
    ASSERT_EQ(menus.exitCode, 0) << menus.err;
    for (const std::string& line : lines(menus.out)) flown.push_back(line);
    // The second run adds power-ups, which its replay must reproduce as well, though the replay is
    // told neither seed, hero nor power-ups.
    for (const char* direct : {" --seed 11", " --seed 12 --powerups 1,2,1,1,2,2"}) {
        const testsupport::Outcome run = rampflight("--headless --run --autoplay --hero " +
                                                    std::to_string(hero) + direct + dataDirArg(data));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // at() throws when the run printed nothing, which fails the test instead of reading past
        // the end.
        flown.push_back(lines(run.out).at(0));
    }
    // Three menu jumps and two direct ones. The loop below derives file names from positions in
    // this list, so a missing line would pair recordings with the wrong summaries.
    ASSERT_EQ(flown.size(), 5u);
    // Taken after the last flown jump, since the jumps may change the profile themselves; from
    // here on only replays run.
    const std::string profileBefore = fileText(data / "ZOPH.dat");

    for (std::size_t i = 0; i < flown.size(); ++i) {
        EXPECT_NE(flown[i].find("\"hero\":" + std::to_string(hero)), std::string::npos) << flown[i];
        // Recordings are numbered from 1 in the order flown, and the count goes on across
        // processes that share the folder: the menu run leaves 000001 to 000003, the two direct
        // runs 000004 and 000005.
        const fs::path file = data / "replays" / ("last-00000" + std::to_string(i + 1) + ".rfr");
        const testsupport::Outcome replay = rampflight("--headless --replay '" + file.string() + "'");
        EXPECT_EQ(replay.exitCode, 0) << file << ": " << replay.err;
        // lines() dropped the newline, so it is put back; comparing the whole output also rules
        // out anything printed besides the summary.
        EXPECT_EQ(replay.out, flown[i] + "\n") << "jump " << i + 1 << " of hero " << hero;
    }
    EXPECT_EQ(fileText(data / "ZOPH.dat"), profileBefore) << "a replay leaves the player's profile alone";
    // Only hero 0 has to leave this file; for heroes 1 to 3 the second half makes the check true.
    EXPECT_TRUE(fs::exists(data / "replays" / "best-giraffe.rfr") || hero != 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, ReplayCommand, ::testing::Values(0, 1, 2, 3));

TEST(ReplayCommandPause, AJumpPausedFor600FramesReplaysToItsLine) {
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    const std::string script = std::string(RAMPFLIGHT_SCRIPTS_DIR) + "/pause-jump.txt";
    const testsupport::Outcome flown =
        rampflight("--headless --frames 30000 --seed 5 --script '" + script + "'" + dataDirArg(data));
    ASSERT_EQ(flown.exitCode, 0) << flown.err;
    std::string line;
    // A script may print dumps as well, so the summary is picked by its first key; if there were
    // several, the last would be kept.
    for (const std::string& l : lines(flown.out))
        if (l.starts_with("{\"hero\"")) line = l;
    ASSERT_FALSE(line.empty()) << flown.out;
    const testsupport::Outcome replay =
        rampflight("--headless --replay '" + (data / "replays" / "last-000001.rfr").string() + "'");
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(replay.out, line + "\n");
}

TEST(ReplayCommandRestart, AJumpRestartedFromThePausePanelReplaysToItsLineAsTheLastAndTheBest) {
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    const fs::path script = dir.path() / "restart.txt";
    // The bot's first attempt is paused and abandoned after seven seconds, and the second one
    // flies on to the end window.
    std::ofstream(script)
        << "wait Single\ntap Single\nwait Play\ntap Play\nwait ChallengePanel\nbot on\n"
           "sleep 7\nkey p\ntap Restart\nwait ChallengePanel\nsleep 1\nwait EndWindow 120\n";
    const testsupport::Outcome flown = rampflight("--headless --frames 30000 --seed 3 --script '" +
                                                  script.string() + "'" + dataDirArg(data));
    ASSERT_EQ(flown.exitCode, 0) << flown.err;
    const std::vector<std::string> jumps = lines(flown.out);
    ASSERT_EQ(jumps.size(), 1u) << "only the restarted jump ended: " << flown.out;
    // In a fresh folder the only finished jump is both the latest and the best, so both files must
    // replay to the same line.
    for (const char* kept : {"last-000001.rfr", "best-giraffe.rfr"}) {
        const testsupport::Outcome replay =
            rampflight("--headless --replay '" + (data / "replays" / kept).string() + "'");
        EXPECT_EQ(replay.exitCode, 0) << kept << ": " << replay.err;
        EXPECT_EQ(replay.out, jumps[0] + "\n") << kept;
    }
}

TEST(ReplayCommandRefuses, DamagedMissingAndSpecialFilesWithOneLineAndCodeTwo) {
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    ASSERT_EQ(rampflight("--headless --run --autoplay --hero 1 --seed 3" + dataDirArg(data)).exitCode, 0);
    const fs::path good = data / "replays" / "last-000001.rfr";
    std::string bytes = fileText(good);
    // Makes sure there is a real recording to damage; the middle byte of an empty string could not
    // be changed.
    ASSERT_GT(bytes.size(), 100u);
    // XOR with a value other than zero always changes the byte, while the file keeps its length.
    bytes[bytes.size() / 2] ^= 0x5a;
    const fs::path damaged = dir.path() / "damaged.rfr";
    std::ofstream(damaged, std::ios::binary) << bytes;
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang; the
    // program has to look at the file's type first.
    const fs::path fifo = dir.path() / "pipe.rfr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        fs::path file;
        const char* says;
    };
    for (const Case& c : {Case{damaged, "damaged"}, Case{dir.path() / "none.rfr", "No such file"},
                          Case{fifo, "not a regular file"}, Case{dir.path(), "not a regular file"}}) {
        const testsupport::Outcome run = rampflight("--headless --replay '" + c.file.string() + "'");
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("cannot play the replay " + c.file.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // One newline in all means the refusal is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

} // namespace
