#include "platform/GameServicesDesktop.hpp"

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
    std::shared_ptr<int> seconds = std::make_shared<int>(0);
    platform::WallClock clock() const {
        return [s = seconds] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(1798018620 + *s));
        };
    }
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcomes {
    std::vector<bool> results;
    platform::GameServices::Completion next() {
        return [this](bool ok) { results.push_back(ok); };
    }
};

TEST(GameServicesDesktop, CompletionsArriveOnlyWhenPumped) {
    testsupport::TempFolder dir;
    GameServicesDesktop services(dir.path());
    Outcomes out;
    services.signIn(out.next());
    services.reportProgress("ach", 100.0, out.next());
    services.reportScore(42, "board", out.next());
    EXPECT_TRUE(out.results.empty());
    services.pump();
    EXPECT_EQ(out.results, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(services.signedIn());
    services.pump();
    EXPECT_EQ(out.results.size(), 3u);
}

TEST(GameServicesDesktop, KeepsProgressAndTheFirstUnlockTimeAcrossRestarts) {
    testsupport::TempFolder dir;
    SteppedClock time;
    {
        GameServicesDesktop services(dir.path(), time.clock());
        services.reportProgress("half", 50.0, {});
        services.reportProgress("done", 100.0, {});
        *time.seconds = 5;
        services.reportProgress("done", 100.0, {}); // unlocked again: the first time stays
        services.reportProgress("half", 20.0, {});  // progress never goes back
    }
    GameServicesDesktop reopened(dir.path(), time.clock());
    const auto record = reopened.record();
    ASSERT_EQ(record.achievements.size(), 2u);
    EXPECT_EQ(record.achievements.at("half").progress, 50.0);
    EXPECT_FALSE(record.achievements.at("half").unlockedAt.has_value());
    EXPECT_EQ(record.achievements.at("done").progress, 100.0);
    EXPECT_EQ(record.achievements.at("done").unlockedAt, "2026-12-23T09:37:00.000Z");
    EXPECT_TRUE(reopened.damagedCopy().empty());
}

TEST(GameServicesDesktop, KeepsTheBestScoresWithTheirDates) {
    testsupport::TempFolder dir;
    SteppedClock time;
    GameServicesDesktop services(dir.path(), time.clock());
    Outcomes out;
    const std::int64_t reported[] = {5, -3, 300, 12, 300, 7, 1, 2, 3, 4, 6, -10};
    for (std::int64_t score : reported) {
        services.reportScore(score, "distance", out.next());
        ++*time.seconds;
    }
    services.pump();
    EXPECT_EQ(out.results, std::vector<bool>(std::size(reported), true)); // also the ones not kept

    const auto scores = GameServicesDesktop(dir.path(), time.clock()).record().leaderboards.at("distance");
    std::vector<std::int64_t> kept;
    for (const auto& s : scores) kept.push_back(s.score);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{300, 300, 12, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(scores[0].date, "2026-12-23T09:37:02.000Z"); // the earlier of two equal scores comes first
    EXPECT_EQ(scores[1].date, "2026-12-23T09:37:04.000Z");
}

TEST(GameServicesDesktop, RefusesReportsItCannotStore) {
    testsupport::TempFolder dir;
    GameServicesDesktop services(dir.path());
    Outcomes out;
    services.reportProgress("", 100.0, out.next());
    services.reportProgress("ach", std::nan(""), out.next());
    services.reportScore(1, "", out.next());
    services.reportProgress("ach", 250.0, out.next()); // clamped to complete
    services.pump();
    EXPECT_EQ(out.results, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(services.record().achievements.at("ach").progress, 100.0);
}

TEST(GameServicesDesktop, FailsReportsWhenTheStoreCannotBeWritten) {
    testsupport::TempFolder dir;
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "not a folder";
    GameServicesDesktop services(blocker / "sub");
    Outcomes out;
    services.reportScore(10, "distance", out.next());
    services.pump();
    EXPECT_EQ(out.results, std::vector<bool>{false});
}

class DamagedStore : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedStore, IsKeptAsideAndTheServicesStartEmpty) {
    testsupport::TempFolder dir;
    const auto store = dir.path() / GameServicesDesktop::kFileName;
    const std::string damaged = GetParam();
    std::ofstream(store, std::ios::binary) << damaged;

    GameServicesDesktop services(dir.path());
    EXPECT_TRUE(services.record().achievements.empty());
    EXPECT_TRUE(services.record().leaderboards.empty());
    ASSERT_FALSE(services.damagedCopy().empty());
    EXPECT_EQ(services.damagedCopy().filename(), "game_services.json.damaged-1");
    EXPECT_EQ(readAll(services.damagedCopy()), damaged);

    services.reportProgress("ach", 100.0, {});
    EXPECT_EQ(readAll(services.damagedCopy()), damaged);
    EXPECT_EQ(GameServicesDesktop(dir.path()).record().achievements.size(), 1u);
}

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
    const auto store = dir.path() / GameServicesDesktop::kFileName;
    std::ofstream(store) << "first";
    GameServicesDesktop first(dir.path());
    std::ofstream(store) << "second";
    GameServicesDesktop second(dir.path());
    EXPECT_EQ(readAll(first.damagedCopy()), "first");
    EXPECT_EQ(second.damagedCopy().filename(), "game_services.json.damaged-2");
    EXPECT_EQ(readAll(second.damagedCopy()), "second");
}

} // namespace
