/*
 * Checks a local record of achievements and leaderboards that is kept in one JSON file. Reports
 * update the record and the file straight away, while their completions wait until pump is called.
 * Restarts are imitated by building another GameServicesDesktop over the same storage.
 * StorageDesktop is used with real folders, and StorageFake where reads or writes have to fail. A
 * store that cannot be understood is expected to be moved aside during construction, so that later
 * saves do not destroy it.
 */
#include "platform/GameServicesDesktop.hpp"

#include "platform/StorageDesktop.hpp"
#include "platform/StorageFake.hpp"
#include "support/TempFolder.hpp"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using platform::GameServicesDesktop;

// A clock the test moves by hand: one second per tick from 2026-12-23T09:37:00.000Z.
struct SteppedClock {
    // Shared, so the functions returned by clock and the test all see the same counter; a plain
    // int would be copied into each lambda and stay at its old value.
    std::shared_ptr<int> seconds = std::make_shared<int>(0);
    platform::WallClock clock() const {
        return [s = seconds] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(1798018620 + *s));
        };
    }
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcomes {
    std::vector<bool> results;
    // The callback captures this, so the Outcomes object must stay where it is until the last
    // pump. Results are appended as they arrive, which means that comparing the vector also checks
    // the order of completions.
    platform::GameServices::Completion next() {
        return [this](bool ok) { results.push_back(ok); };
    }
};

TEST(GameServicesDesktop, CompletionsArriveOnlyWhenPumped) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    GameServicesDesktop services(storage);
    Outcomes out;
    services.signIn(out.next());
    services.reportProgress("ach", 100.0, out.next());
    services.reportScore(42, "board", out.next());
    // A completion called from inside the report itself would already show up here.
    EXPECT_TRUE(out.results.empty());
    services.pump();
    EXPECT_EQ(out.results, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(services.signedIn());
    services.pump();
    // The second pump adds nothing, so a completion leaves the queue once it has been delivered.
    EXPECT_EQ(out.results.size(), 3u);
}

TEST(GameServicesDesktop, AFailingSignInNeverSignsInButStillCompletesAndReports) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    GameServicesDesktop services(storage, platform::systemWallClock(), platform::SignInMode::Fail);
    Outcomes out;
    services.signIn(out.next());
    services.signIn(out.next());
    services.reportScore(42, "board", out.next());
    services.pump();
    // In call order: two failed sign-ins, then a score that is accepted although nobody is signed
    // in.
    EXPECT_EQ(out.results, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(services.signedIn());
    EXPECT_EQ(services.record().leaderboards.at("board").front().score, 42);

    platform::SignInMode mode = platform::SignInMode::Fail;
    EXPECT_TRUE(platform::parseSignInMode("ok", mode));
    EXPECT_EQ(mode, platform::SignInMode::Ok);
    EXPECT_TRUE(platform::parseSignInMode("fail", mode));
    EXPECT_EQ(mode, platform::SignInMode::Fail);
    // Matching is exact, including letter case and trailing spaces, and a refused text must leave
    // mode at the value it had.
    for (const char* bad : {"", "Fail", "ok ", "none"}) {
        EXPECT_FALSE(platform::parseSignInMode(bad, mode)) << bad;
        EXPECT_EQ(mode, platform::SignInMode::Fail) << bad;
    }
}

TEST(GameServicesDesktop, ScreensAreTheOnesTheGameHandsIn) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    GameServicesDesktop services(storage);
    services.show(platform::GameServices::Screen::Achievements); // none handed in yet: nothing to draw
    std::vector<platform::GameServices::Screen> shown;
    services.setScreens([&](platform::GameServices::Screen s) { shown.push_back(s); });
    services.show(platform::GameServices::Screen::Leaderboards);
    EXPECT_EQ(shown,
              std::vector<platform::GameServices::Screen>{platform::GameServices::Screen::Leaderboards});
}

TEST(GameServicesDesktop, KeepsProgressAndTheFirstUnlockTimeAcrossRestarts) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    SteppedClock time;
    {
        GameServicesDesktop services(storage, time.clock());
        // The empty braces pass no completion, and the report is stored all the same.
        services.reportProgress("half", 50.0, {});
        services.reportProgress("done", 100.0, {});
        *time.seconds = 5;
        services.reportProgress("done", 100.0, {}); // unlocked again: the first time stays
        services.reportProgress("half", 20.0, {});  // progress never goes back
    }
    GameServicesDesktop reopened(storage, time.clock());
    const auto record = reopened.record();
    ASSERT_EQ(record.achievements.size(), 2u);
    EXPECT_EQ(record.achievements.at("half").progress, 50.0);
    // Only full progress gets an unlock time, so an achievement at 50 has none.
    EXPECT_FALSE(record.achievements.at("half").unlockedAt.has_value());
    EXPECT_EQ(record.achievements.at("done").progress, 100.0);
    // This is the time at counter 0; the repeated report at counter 5 would have given 09:37:05.
    EXPECT_EQ(record.achievements.at("done").unlockedAt, "2026-12-23T09:37:00.000Z");
    EXPECT_TRUE(reopened.damagedCopy().empty());
}

TEST(GameServicesDesktop, KeepsTheBestScoresWithTheirDates) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    SteppedClock time;
    GameServicesDesktop services(storage, time.clock());
    Outcomes out;
    // The clock moves one second per score, so an index here is also the second in the stored
    // date: the two 300s at indexes 2 and 4 carry 09:37:02 and 09:37:04. Twelve scores compete for
    // ten places, and the lowest two, -3 and -10, drop out.
    const std::int64_t reported[] = {5, -3, 300, 12, 300, 7, 1, 2, 3, 4, 6, -10};
    for (std::int64_t score : reported) {
        services.reportScore(score, "distance", out.next());
        ++*time.seconds;
    }
    services.pump();
    EXPECT_EQ(out.results, std::vector<bool>(std::size(reported), true)); // also the ones not kept

    // Read through a new instance, so order and dates come from the file and not from the memory
    // of services. The list is copied out before the temporary instance is destroyed at the end of
    // the statement.
    const auto scores = GameServicesDesktop(storage, time.clock()).record().leaderboards.at("distance");
    std::vector<std::int64_t> kept;
    for (const auto& s : scores) kept.push_back(s.score);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{300, 300, 12, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(scores[0].date, "2026-12-23T09:37:02.000Z"); // the earlier of two equal scores comes first
    EXPECT_EQ(scores[1].date, "2026-12-23T09:37:04.000Z");
}

TEST(GameServicesDesktop, RefusesReportsItCannotStore) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    GameServicesDesktop services(storage);
    Outcomes out;
    services.reportProgress("", 100.0, out.next());
    // NaN has no place in any range and JSON has no way to write it, so it is refused, whereas 250
    // can be brought down to 100.
    services.reportProgress("ach", std::nan(""), out.next());
    services.reportScore(1, "", out.next());
    services.reportProgress("ach", 250.0, out.next()); // clamped to complete
    services.pump();
    EXPECT_EQ(out.results, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(services.record().achievements.at("ach").progress, 100.0);
}

TEST(GameServicesDesktop, AFailedWriteFailsTheReportAndIsRetriedByTheNext) {
    platform::StorageFake storage;
    GameServicesDesktop services(storage);
    Outcomes out;
    storage.failWrites = true;
    // The failed report still changes the record in memory, which is why the next successful write
    // can carry the score of 10 to the file.
    services.reportScore(10, "distance", out.next());
    storage.failWrites = false;
    services.reportProgress("ach", 0.0, out.next()); // changes nothing itself, yet writes what is owed
    services.pump();
    EXPECT_EQ(out.results, (std::vector<bool>{false, true}));
    platform::StorageFake reread;
    // Only the files are carried over, so the score read back must have been written and not
    // merely remembered.
    reread.files = storage.files;
    EXPECT_EQ(GameServicesDesktop(reread).record().leaderboards.at("distance").at(0).score, 10);
}

class DamagedStore : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedStore, IsKeptAsideAndTheServicesStartEmpty) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    const std::string damaged = GetParam();
    // Must be in place before the services are built, because the store is read and set aside in
    // the constructor.
    std::ofstream(dir.path() / GameServicesDesktop::kFileName, std::ios::binary) << damaged;

    GameServicesDesktop services(storage);
    EXPECT_TRUE(services.record().achievements.empty());
    EXPECT_TRUE(services.record().leaderboards.empty());
    ASSERT_FALSE(services.damagedCopy().empty());
    EXPECT_TRUE(services.damagedCopy().starts_with(services.storePath() + ".bad-")) << services.damagedCopy();
    EXPECT_EQ(readAll(services.damagedCopy()), damaged);

    services.reportProgress("ach", 100.0, {});
    // The report above has written a new store. Comparing the copy again shows that this save went
    // to the store path and left the damaged bytes alone.
    EXPECT_EQ(readAll(services.damagedCopy()), damaged);
    EXPECT_EQ(GameServicesDesktop(storage).record().achievements.size(), 1u);
}

// The texts fail at different depths: empty, not UTF-8, cut short, not an object, another version,
// progress of the wrong type or above 100, a score that is not whole, and a missing leaderboards
// key. The score 18446744073709551615 is 2^64 - 1, which is a valid JSON integer but too large for
// a signed 64-bit score.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedStore,
    ::testing::Values(
        "", "\xff\xfe garbage", R"({"version":1,"achievements":{)", "[1,2,3]",
        R"({"version":2,"achievements":{},"leaderboards":{}})",
        R"({"version":1,"achievements":{"a":{"progress":"full"}},"leaderboards":{}})",
        R"({"version":1,"achievements":{"a":{"progress":101}},"leaderboards":{}})",
        R"({"version":1,"achievements":{},"leaderboards":{"d":[{"score":1.5,"date":"x"}]}})",
        R"({"version":1,"achievements":{},"leaderboards":{"d":[{"score":18446744073709551615,"date":"x"}]}})",
        R"({"version":1,"achievements":{}})"));

TEST(GameServicesDesktop, ASecondDamagedStoreDoesNotReplaceTheFirstCopy) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    const auto store = dir.path() / GameServicesDesktop::kFileName;
    std::ofstream(store) << "first";
    GameServicesDesktop first(storage);
    // The constructor of first has moved the earlier file away, so this creates a new one at the
    // same path.
    std::ofstream(store) << "second";
    GameServicesDesktop second(storage);
    EXPECT_NE(first.damagedCopy(), second.damagedCopy());
    EXPECT_EQ(readAll(first.damagedCopy()), "first");
    EXPECT_EQ(readAll(second.damagedCopy()), "second");
}

TEST(GameServicesDesktop, AnUnreadableStoreIsSetAsideToo) {
    platform::StorageFake storage;
    // The content is a valid store, so only the failed read can cause it to be set aside.
    storage.files["/data/game_services.json"] = R"({"version":1,"achievements":{},"leaderboards":{}})";
    storage.failReads = true;
    GameServicesDesktop services(storage);
    EXPECT_EQ(services.damagedCopy(), "/data/game_services.json.bad-1");
    EXPECT_EQ(storage.files.count("/data/game_services.json"), 0u);
}

TEST(GameServicesDesktop, ADamagedStoreThatCannotBeMovedIsNeverWrittenOver) {
    platform::StorageFake storage;
    storage.files["/data/game_services.json"] = "damaged";
    storage.failWrites = true; // moving aside fails as well
    GameServicesDesktop services(storage);
    // Storage works again from here on, so the refusal below comes from the services remembering
    // that the damaged file is still in place.
    storage.failWrites = false;
    Outcomes out;
    services.reportScore(100, "distance", out.next());
    services.pump();
    EXPECT_EQ(out.results, std::vector<bool>{false});
    EXPECT_EQ(storage.files.at("/data/game_services.json"), "damaged");
    EXPECT_EQ(services.record().leaderboards.at("distance").at(0).score, 100); // still shown this session
}

} // namespace
