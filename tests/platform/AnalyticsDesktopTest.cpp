/*
 * Exercises the desktop analytics log, a file with one JSON object per line, in a temporary folder
 * for each test that writes. Events go in through the analytics object, which gets its folder from
 * the storage and its time from a fixed clock, and come back by parsing the file line by line.
 * Besides the normal path, the tests put obstacles in the way: missing or impossible folders,
 * bytes that are not text, a symbolic link, a file that cannot grow and a half-written line.
 */
#include "platform/AnalyticsDesktop.hpp"

#include "platform/StorageDesktop.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using platform::AnalyticsDesktop;
using platform::ErrorSeverity;

// 2026-12-23T09:37:00.125Z
const auto kFixedTime = std::chrono::system_clock::time_point(std::chrono::milliseconds(1798018620125));

// Stamps events with the same instant, so whole lines can be compared; the last three digits of
// the millisecond count, 125, appear as ".125Z".
platform::WallClock fixedClock() {
    return [] { return kFixedTime; };
}

// parse throws on a broken or blank line, so reading the log back also proves that it holds whole
// JSON lines. A missing file gives an empty list.
std::vector<nlohmann::json> readLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsDesktop, WritesNothingBeforeInitializeThenOneLinePerEvent) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    AnalyticsDesktop analytics(storage, fixedClock());
    analytics.designEvent("Button:Quit", 1.0f);
    analytics.errorEvent(ErrorSeverity::Info, "early");
    EXPECT_FALSE(std::filesystem::exists(analytics.logPath()));

    analytics.initialize();
    analytics.designEvent("Game Over:Score:50-60", 57.0f);
    analytics.errorEvent(ErrorSeverity::Info, "Couldn't resolve host name");
    analytics.initialize(); // a second start changes nothing
    analytics.designEvent("Button:Back", 1.0f);

    const auto lines = readLines(analytics.logPath());
    // Five events were sent, but the two before initialize() are lost for good and not written
    // later.
    ASSERT_EQ(lines.size(), 3u);
    // Comparing parsed objects leaves key order and spacing free.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"2026-12-23T09:37:00.125Z","kind":"design",
                                                  "name":"Game Over:Score:50-60","value":57.0})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"time":"2026-12-23T09:37:00.125Z","kind":"error",
                                                  "severity":"info","message":"Couldn't resolve host name"})"));
    EXPECT_EQ(lines[2]["name"], "Button:Back");
}

TEST(AnalyticsDesktop, AppendsToAnExistingLogAndCreatesAMissingFolder) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path() / "not" / "yet");
    {
        // The first writer is gone before the second starts, so both lines survive only if the
        // second opens the log for appending.
        AnalyticsDesktop first(storage, fixedClock());
        first.initialize();
        first.designEvent("Button:Go:Single", 1.0f);
    }
    AnalyticsDesktop second(storage, fixedClock());
    second.initialize();
    second.designEvent("Button:Go:Trial", 1.0f);
    const auto lines = readLines(second.logPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Button:Go:Single");
    EXPECT_EQ(lines[1]["name"], "Button:Go:Trial");
}

TEST(AnalyticsDesktop, MessagesThatAreNotTextStillGiveOneValidLine) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    AnalyticsDesktop analytics(storage, fixedClock());
    analytics.initialize();
    // 0xff and 0xfe never occur in valid UTF-8, and a raw newline would split the event over two
    // lines. The space after \xfe is needed too: b is a hex digit and would otherwise join the
    // escape.
    analytics.errorEvent(ErrorSeverity::Critical, std::string("bad \xff\xfe bytes\nand a newline"));
    const auto lines = readLines(analytics.logPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["severity"], "critical");
    EXPECT_NE(lines[0]["message"].get<std::string>().find("and a newline"), std::string::npos);
}

TEST(AnalyticsDesktop, NamesAllSixSeverities) {
    const std::pair<ErrorSeverity, const char*> table[] = {
        {ErrorSeverity::Undefined, "undefined"}, {ErrorSeverity::Debug, "debug"},
        {ErrorSeverity::Info, "info"},           {ErrorSeverity::Warning, "warning"},
        {ErrorSeverity::Error, "error"},         {ErrorSeverity::Critical, "critical"}};
    for (auto [severity, name] : table) EXPECT_EQ(platform::severityName(severity), name);
}

TEST(AnalyticsDesktop, AnUnwritableFolderDropsEventsQuietly) {
    testsupport::TempFolder dir;
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "not a folder";
    // The parent is a regular file, so no folder can be created below it. The calls must still
    // return normally, as an exception would fail the test.
    platform::StorageDesktop storage(blocker / "sub");
    AnalyticsDesktop analytics(storage, fixedClock());
    analytics.initialize();
    analytics.designEvent("Button:Quit", 1.0f);
    EXPECT_FALSE(std::filesystem::exists(analytics.logPath()));
}

TEST(AnalyticsDesktop, ALinkInTheLogsPlaceLeavesItsTargetAlone) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    AnalyticsDesktop analytics(storage, fixedClock());
    const auto target = dir.path() / "notes.txt";
    const std::string notes = "first line\nlast line without its newline";
    std::ofstream(target) << notes;
    // The link has to be in place before initialize(), so that the log meets it from the start.
    std::filesystem::create_symlink(target, analytics.logPath());
    analytics.initialize();
    analytics.designEvent("Button:Quit", 1.0f);
    std::ifstream in(target);
    // The target lacks a final newline, so appending an event or cutting off an unfinished last
    // line would both show up here.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), notes);
    EXPECT_TRUE(std::filesystem::is_symlink(analytics.logPath()));
}

// Breaks the log in two ways between good events. Under the size limit the "Trial" line has room
// for just 20 bytes and must leave nothing behind; later a fragment without a newline is added
// from outside. "Quit" must not be glued to that fragment, since the joined line would not parse.
// What remains is "Single", "Back" and "Quit".
TEST(AnalyticsDesktop, OnlyWholeLinesStayWhenTheDiskFillsOrAWriterDiesMidway) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    AnalyticsDesktop analytics(storage, fixedClock());
    analytics.initialize();
    const std::string path = analytics.logPath();
    analytics.designEvent("Button:Go:Single", 1.0f);
    {
        // Room for a piece of the next line only.
        testsupport::FileSizeLimit full(std::filesystem::file_size(path) + 20);
        analytics.designEvent("Button:Go:Trial", 1.0f);
    }
    // The limit ended with the block above, so this event fits again and must start on a line of
    // its own.
    analytics.designEvent("Button:Back", 1.0f);
    std::ofstream(path, std::ios::app) << R"({"time":"2026-12-23T09:3)";
    analytics.designEvent("Button:Quit", 1.0f);

    std::vector<std::string> names;
    for (const auto& line : readLines(path)) names.push_back(line["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Button:Go:Single", "Button:Back", "Button:Quit"}));
}

} // namespace
