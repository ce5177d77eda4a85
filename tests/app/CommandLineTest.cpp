// The command line of the real executable: what it refuses, how it says so, and the exit codes.
#include "support/Executable.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

using testsupport::Outcome;
using testsupport::rampflight;

struct Refused {
    const char* args;
    const char* named; ///< what the one line of the refusal must mention
};

TEST(CommandLine, EveryBadValueIsOneLineOnStderrAndExitCodeTwo) {
    testsupport::TempFolder dir;
    // Several values lie just past a limit: 18446744073709551616 is 2^64, one more than 64
    // unsigned bits hold; 4294967312 is 2^32 + 16 and would pass as 16 if cut to 32 bits; 1e39 is
    // beyond the largest float. The bare --frames row is followed by the "--frames 1" added below,
    // so what comes after it is an option's name and not a number.
    const Refused cases[] = {
        {"--frames -5", "--frames"},
        {"--frames abc", "--frames"},
        {"--frames 99999999999999999999", "--frames"},
        {"--frames", "--frames"},
        {"--seed -1", "--seed"},
        {"--seed 0x10", "--seed"},
        {"--seed 18446744073709551616", "--seed"},
        {"--at nan", "--at"},
        {"--at inf", "--at"},
        {"--at -1", "--at"},
        {"--at 1e39", "--at"},
        {"--at 2s", "--at"},
        {"--at 0x10", "--at"},
        {"--at ' 1'", "--at"},
        {"--at +1", "--at"},
        {"--screenshot ''", "--screenshot"},
        {"--hero 4", "--hero"},
        {"--hero 0x3", "--hero"},
        {"--hero ' 2'", "--hero"},
        {"--hero 2.0", "--hero"},
        {"--balance 1 --jobs 0", "--jobs"},
        {"--jobs 2", "--jobs"},
        {"--size 3x3", "--size"},
        {"--size 4294967312x100", "--size"},
        {"--size 8193x100", "--size"},
        {"--size ' 640x360'", "--size"},
        {"--size 640x+360", "--size"},
        {"--size 640x360x", "--size"},
        {"--gdpr maybe", "--gdpr"},
        {"--promo-feed ftp://127.0.0.1/feed.json", "--promo-feed"},
        {"--promo-feed 'https://x.org/$(reboot)'", "--promo-feed"},
        {"--jumps -1", "--jumps"},
        {"--mode duel", "--mode"},
        {"--script ''", "--script"},
        {"--script /no/such/script.txt", "not a readable file: /no/such/script.txt"},
        {"--ads sometimes", "--ads"},
        {"--services maybe", "--services"},
        {"--services OK", "--services"},
        {"--no-such-flag", "--no-such-flag"},
        {"stray", "stray"},
    };
    for (const Refused& c : cases) {
        const Outcome run = rampflight(std::string("--headless --run ") + c.args + " --frames 1" +
                                       testsupport::dataDirArg(dir.path()));
        EXPECT_EQ(run.exitCode, 2) << c.args << ": " << run.err;
        // Exactly one newline, so neither a usage text nor a second message may come with the
        // refusal.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        // rfind from position 0 can match only at the very start, which makes this a test of the
        // prefix.
        EXPECT_EQ(run.err.rfind("rampflight: ", 0), 0u) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.args << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.args << ": " << run.out;
    }
    // All rows share this folder, so a file left by any of them shows up here.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a refused command plays nothing";

    // Kept out of the table because its rows append a data folder of their own.
    const Outcome noFolder = rampflight("--headless --frames 1 --data-dir ''");
    EXPECT_EQ(noFolder.exitCode, 2) << noFolder.err;
    EXPECT_NE(noFolder.err.find("--data-dir"), std::string::npos) << noFolder.err;
}

// A leading zero must not mean octal: 010 has to give 10 frames, not 8. The seed 007 is 7 either
// way and shows that the zeros are accepted.
TEST(CommandLine, WholeNumbersAreReadAsDecimal) {
    testsupport::TempFolder dir;
    const Outcome run =
        rampflight("--headless --run --frames 010 --seed 007" + testsupport::dataDirArg(dir.path()));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"seed\":7,\"frames\":10,"), std::string::npos) << run.out;
}

TEST(CommandLine, HelpListsThePowerupLevelsAndTheExitCodes) {
    const Outcome run = rampflight("--help");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("energy saving 0 to 2"), std::string::npos) << run.out;
    // Compared word for word, so a change to the exit codes or to their wording in the help has to
    // be made here too.
    EXPECT_NE(run.out.find("Exit codes: 0 done, 1 a failure at run time, 2 a bad command line or script, 3 a "
                           "script that waited in vain or tapped a button that is not there."),
              std::string::npos)
        << run.out;
}

// --autoplay does not stand in for --run: both rows must be refused, with the same message to the
// letter.
TEST(CommandLine, HeroWithoutRunIsRefusedSinceTheShopChoosesThroughTheMenus) {
    testsupport::TempFolder dir;
    for (const char* args : {"--hero 2", "--autoplay --hero 1"}) {
        const Outcome run =
            rampflight(std::string("--headless --frames 1 ") + args + testsupport::dataDirArg(dir.path()));
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.err;
        EXPECT_EQ(run.err,
                  "rampflight: --hero needs --run; through the menus, choose the hero in the shop (see "
                  "--help)\n");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CommandLine, VersionIsTheBuildsOne) {
    const Outcome run = rampflight("--version");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, std::string("rampflight ") + RAMPFLIGHT_VERSION + "\n");
}

TEST(CommandLine, TheManPageDescribesEveryOptionOfTheHelp) {
    const Outcome help = rampflight("--help");
    const Outcome man = rampflight("--man-page");
    ASSERT_EQ(man.exitCode, 0) << man.err;
    // The title line has to open the page; section 6 of the manual is the one for games.
    EXPECT_EQ(man.out.rfind(std::string(".TH RAMPFLIGHT 6 "), 0), 0u) << man.out.substr(0, 80);
    EXPECT_NE(man.out.find(std::string("\"rampflight ") + RAMPFLIGHT_VERSION + "\""), std::string::npos);
    EXPECT_EQ(help.out.find("--man-page"), std::string::npos) << "a tool of the build, not of the player";
    // Every "  --name" at the start of a help line, spelt as roff spells it.
    std::istringstream lines(help.out);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("--");
        // Keeps a line that is indented by two blanks and has nothing but blanks, dashes, commas
        // and the letter h before its first "--". So "  -h, --help" counts, while an indented line
        // that mentions an option after other words does not.
        if (line.rfind("  ", 0) != 0 || at == std::string::npos || line.find_first_not_of(" -h,") < at)
            continue;
        // The name ends at the next blank; when there is none, find() gives npos and substr()
        // takes the rest of the line.
        std::string name = line.substr(at, line.find(' ', at) - at);
        std::string spelt;
        // In roff a plain dash may be set as a hyphen, so the page writes each one with a
        // backslash: --seed becomes \-\-seed.
        for (const char c : name) spelt += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.out.find(spelt), std::string::npos) << name;
        ++options;
    }
    // Guards the loop itself: if the layout of the help changed, no line might match and the
    // checks above would pass without looking at anything.
    EXPECT_GT(options, 20) << help.out;
    EXPECT_NE(man.out.find("Exit codes: 0 done"), std::string::npos);
}

struct Shot {
    const char* args;
    int exitCode;
    bool written;
};

TEST(CommandLine, AScreenshotOntoAnythingButARegularFileIsRefused) {
    testsupport::TempFolder dir;
    // Nobody reads from this pipe, so a program that simply opened it for writing would wait for a
    // reader. The kind of file has to be checked before it is opened.
    const std::filesystem::path fifo = dir.path() / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() / "folder.png");
    // The link leads to the pipe, so it must be refused whether the link itself or its target is
    // judged.
    std::filesystem::create_symlink(fifo, dir.path() / "link.png");
    for (const char* target : {"fifo.png", "folder.png", "link.png"}) {
        SCOPED_TRACE(target);
        const Outcome run =
            rampflight("--headless --run --autoplay --at 0.5 --size 320x180 --screenshot '" +
                       (dir.path() / target).string() + "'" + testsupport::dataDirArg(dir.path() / "data"));
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
        // The test never creates this folder, so its absence shows that the refusal came before
        // the game stored anything.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << "nothing is played";
    }
    // The pipe must still be a pipe, not replaced by a picture of the same name.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(CommandLine, AScreenshotTheRunEndsBeforeIsAFailureAndWritesNothing) {
    testsupport::TempFolder dir;
    // These command lines are well formed, so a moment that never comes is a failure at run time,
    // exit code 1, and not a refusal, which would be 2.
    const Shot cases[] = {
        {"--headless --run --autoplay --hero 1 --seed 7 --at 1000", 1, false}, // the jump comes to rest first
        {"--headless --run --autoplay --frames 10 --at 2", 1, false},          // the frame limit comes first
        {"--sandbox --headless --frames 10 --at 2", 1, false},
        {"--headless --run --autoplay --at 0.5", 0, true},
    };
    for (const Shot& c : cases) {
        const std::filesystem::path png = dir.path() / "shot.png";
        const Outcome run = rampflight(std::string(c.args) + " --size 320x180 --screenshot '" + png.string() +
                                       "'" + testsupport::dataDirArg(dir.path() / "data"));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << ": " << run.err;
        EXPECT_EQ(std::filesystem::exists(png), c.written) << c.args;
        // A written picture passes by the first half; otherwise stderr has to give the reason.
        EXPECT_TRUE(c.written || run.err.find("before the screenshot") != std::string::npos)
            << c.args << ": " << run.err;
        EXPECT_FALSE(run.out.empty()) << "the run itself is still summed up";
        // All rows use the same name, so a picture left behind would be taken for the next row's.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(png);
    }
}

TEST(CommandLine, AScreenshotADiskCannotHoldIsAFailureAndLeavesNoPicture) {
    testsupport::TempFolder dir;
    const std::filesystem::path png = dir.path() / "full.png";
    // Declared outside the block so that the result outlives the limit, which ends with the block
    // and does not touch the checks that follow.
    Outcome shot;
    {
        // The child inherits the limit: every file it writes stops at 4 KiB, as on a full disk; the picture
        // is larger, what it says on stderr is not.
        testsupport::FileSizeLimit fullDisk(4096);
        shot = rampflight("--headless --size 320x180 --at 0.5 --screenshot '" + png.string() + "'" +
                          testsupport::dataDirArg(dir.path() / "data"));
    }
    EXPECT_EQ(shot.exitCode, 1) << shot.err;
    EXPECT_NE(shot.err.find("cannot write " + png.string()), std::string::npos) << shot.err;
    // The message of success must not appear beside the one of failure, and the part that did fit
    // must be gone as well.
    EXPECT_EQ(shot.err.find("wrote " + png.string()), std::string::npos) << shot.err;
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(CommandLine, AHeadlessPictureWithoutARunIsOfTheMenuAndPlaysNothing) {
    testsupport::TempFolder dir;
    const std::filesystem::path png = dir.path() / "menu.png";
    const std::string data = testsupport::dataDirArg(dir.path() / "data");
    const Outcome shot =
        rampflight("--headless --size 320x180 --at 0.5 --screenshot '" + png.string() + "'" + data);
    EXPECT_EQ(shot.exitCode, 0) << shot.err;
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_EQ(shot.out, "") << "no jump, so no summary";
    // Reads back the same data folder: a tgames of 0 shows that taking the picture left no game in
    // the profile.
    const Outcome profile = rampflight("--print-profile" + data);
    EXPECT_NE(profile.out.find("\"tgames\":0"), std::string::npos) << profile.out;

    // The suffix falls inside the quotes and gives menu.png.late, so the picture taken above
    // cannot be mistaken for this one.
    const Outcome tooLate =
        rampflight("--headless --frames 10 --at 2 --screenshot '" + png.string() + ".late'" + data);
    EXPECT_EQ(tooLate.exitCode, 1) << "the frame limit came first";
    EXPECT_FALSE(std::filesystem::exists(png.string() + ".late"));
}

} // namespace
