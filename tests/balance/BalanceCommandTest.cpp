// `rampflight --balance` end to end on the real executable: the files it writes and the flags it refuses.
#include "balance/BalanceCommand.hpp"

#include "balance/JumpLine.hpp"
#include "support/Executable.hpp"
#include "support/TempFolder.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers check the count
// before they trust the lines. A last line without a newline still counts as one.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Reads the whole file with its newlines kept; a missing file comes back as an empty string, which
// then fails the caller's searches.
std::string text(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BalanceCommand, TwoJumpsPerHeroWriteTheReportChartsAndEveryLine) {
    testsupport::TempFolder dir;
    // The shell first changes into the temporary folder, so the relative `--out tmp` lands there
    // and goes away with it. The single quotes keep a path with spaces as one word.
    const testsupport::Outcome run = testsupport::runCommand(
        "cd '" + dir.path().string() + "' && " + RAMPFLIGHT_BINARY + " --balance 2 --fresh-runs 6 --out tmp");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    // Sixteen jumps come from two sets, four heroes and two seeds, and the fresh profile adds its
    // six runs: 16 + 6 = 22. Progress goes to the error stream, which is why standard output can
    // be required to be empty.
    EXPECT_NE(run.err.find("balance: 22/22 jumps"), std::string::npos) << run.err;
    const std::filesystem::path out = dir.path() / "tmp";

    const std::string report = text(out / "report.md");
    for (const char* png : {"distance-none.png", "distance-max.png", "challenges.png", "cash.png"}) {
        SDL_Surface* picture = IMG_Load((out / png).c_str());
        // Stops the test here, since the size checks below read through the pointer.
        ASSERT_NE(picture, nullptr) << png << ": " << IMG_GetError();
        EXPECT_GE(picture->w, 800) << png;
        EXPECT_GE(picture->h, 400) << png;
        SDL_FreeSurface(picture);
        EXPECT_NE(report.find(std::string("(") + png + ")"), std::string::npos) << png << " is linked";
    }

    // Two sets of four heroes by two seeds: each (set, hero, seed) once, every line a whole jump at rest.
    const std::vector<std::string> jumps = lines(out / "jumps.jsonl");
    ASSERT_EQ(jumps.size(), 16u);
    // Duplicates collapse in a set, so 16 entries from 16 lines mean no combination came twice.
    // With the range checks below allowing just 2 x 4 x 2 = 16 combinations, none can be missing
    // either.
    std::set<std::tuple<std::string, int, std::uint64_t>> seen;
    std::map<std::pair<std::string, int>, std::vector<int>> distances;
    for (const std::string& line : jumps) {
        const nlohmann::json j = nlohmann::json::parse(line);
        const auto jump = balance::JumpLine::parse(line);
        ASSERT_TRUE(jump) << line;
        EXPECT_EQ(jump->end, "rest") << line;
        // The set's name is read from the raw JSON, while hero and seed come from the parsed jump,
        // so both readings of the line have to work.
        seen.emplace(j.at("set"), jump->hero, jump->seed);
        distances[{j.at("set"), jump->hero}].push_back(jump->distance);
    }
    EXPECT_EQ(seen.size(), 16u);
    for (const auto& [set, hero, seed] : seen) {
        EXPECT_TRUE(set == "none" || set == "max") << set;
        EXPECT_TRUE(hero >= 0 && hero <= 3 && (seed == 1 || seed == 2)) << hero << " " << seed;
    }
    // The giraffe's distance row of the first set, against its two lines: min, max and their middle.
    const std::vector<int>& d = distances[{"none", 0}];
    // `minmax` returns references to its arguments; they stay valid because `d` refers to a vector
    // held in `distances`. `at` throws if a seed's jump is missing.
    const auto [lo, hi] = std::minmax(d.at(0), d.at(1));
    // The median of two values is their mean, written without a trailing `.0`. For 300 and 401 the
    // sum is 701, so integer division gives 350 and the odd remainder adds `.5`; for 300 and 400
    // it is plain `350`.
    const std::string middle = std::to_string((lo + hi) / 2) + ((lo + hi) % 2 ? ".5" : "");
    const std::string row = "| giraffe | " + std::to_string(lo) + " | ";
    const std::size_t at = report.find(row);
    ASSERT_NE(at, std::string::npos) << report;
    // Cuts the report down to this one row, so that the middle and the maximum cannot be matched
    // in another hero's row or table.
    const std::string line = report.substr(at, report.find('\n', at) - at);
    EXPECT_NE(line.find(" | " + middle + " | "), std::string::npos) << line;
    EXPECT_NE(line.find(" | " + std::to_string(hi) + " |"), std::string::npos) << line;

    const std::vector<std::string> fresh = lines(out / "fresh-profile.jsonl");
    ASSERT_EQ(fresh.size(), 6u);
    int metSoFar = 0;
    // The ages before the first run are all 0, so after it a slot reads 0 if it was met and 1 if
    // not.
    std::array<int, 3> ages{};
    for (const std::string& line : fresh) {
        const nlohmann::json j = nlohmann::json::parse(line);
        metSoFar += j.at("met").get<int>();
        EXPECT_EQ(j.at("metSoFar").get<int>(), metSoFar) << line;
        // A slot met in the run starts again from 0, any other one is a run older.
        const auto now = j.at("slotAge").get<std::array<int, 3>>();
        int changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_TRUE(now[i] == 0 || now[i] == ages[i] + 1) << line;
            // An unmet slot is at least 1, as it is one more than an age of 0 or above. Zeros
            // therefore mark just the slots met in this run, and their number has to equal `met`.
            changed += now[i] == 0;
        }
        EXPECT_EQ(changed, j.at("met").get<int>()) << line;
        ages = now;
        EXPECT_GE(j.at("cash").get<int>(), j.at("jump").at("coins").get<int>())
            << "nothing is bought: " << line;
    }
    EXPECT_GT(metSoFar, 0) << "a new player meets the first challenges";
}

// Each bad command must end with status 2 and a single line of error naming the option at fault.
// The folder is checked once after all cases, so a stray file from one of them shows up there.
TEST(BalanceCommand, BadValuesAreRefusedBeforeAnythingIsWritten) {
    testsupport::TempFolder dir;
    const std::string out = " --out '" + (dir.path() / "report").string() + "'";
    // The two huge counts fit a signed 64-bit integer but not the product with the heroes:
    // 4611686018427387904 is 2^62, and four times that is 2^64, which is 0 in 64 bits.
    const std::pair<std::string, const char*> cases[] = {
        {"--balance 0" + out, "--balance"},
        {"--balance -2" + out, "--balance"},
        {"--balance 2.5" + out, "--balance"},
        {"--balance many" + out, "--balance"},
        // More jumps than a report can hold: these once wrapped round to none, or to more than memory.
        {"--balance 4611686018427387904" + out, "--balance"},
        {"--balance 9223372036854775807" + out, "--balance"},
        {"--balance" + out, "--balance"},
        {"--balance 2 --out ''", "--out"},
        {"--balance 2 --fresh-runs 0" + out, "--fresh-runs"},
        {"--fresh-runs 3", "--fresh-runs"},
        {"--out '" + dir.path().string() + "/report'", "--out"},
    };
    for (const auto& [args, named] : cases) {
        const testsupport::Outcome run = testsupport::rampflight(args);
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
        EXPECT_NE(run.err.find(named), std::string::npos) << args << ": " << run.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a refused command writes nothing";
}

TEST(BalanceCommand, AnOutFolderThatCannotBeMadeIsARunTimeFailure) {
    testsupport::TempFolder dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command starts.
    std::ofstream(dir.path() / "taken") << "a file, not a folder";
    const testsupport::Outcome run =
        testsupport::rampflight("--balance 1 --out '" + (dir.path() / "taken").string() + "'");
    // Status 1 sets this apart from the refused values above, which give 2: the option is well
    // formed, but its folder cannot be created.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("--out"), std::string::npos) << run.err;
    EXPECT_EQ(text(dir.path() / "taken"), "a file, not a folder");
}

} // namespace
