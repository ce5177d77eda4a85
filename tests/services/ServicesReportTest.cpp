/*
 * Checks the fixed table of achievement and leaderboard ids, then the JSON report built from it
 * and a player's record. The report is driven by the table and not by the record: each known
 * achievement gets an entry, and the record merely fills in progress and dates. The second test
 * parses the text back, so it compares values and not formatting.
 */
#include "services/ServicesReport.hpp"

#include "game/tables/GameServiceIds.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using game::ServicesReport;

TEST(GameServiceIds, TwentySixDistinctConsoleIdsWithOnePrefix) {
    // The set merges equal ids, so 25 achievements and one leaderboard give 26 only if no two are
    // the same.
    std::set<std::string_view> ids;
    for (const auto& a : ServicesReport::achievements()) ids.insert(a.id);
    ids.insert(ServicesReport::leaderboard().id);
    ASSERT_EQ(ids.size(), 26u);
    // With 16 of 18 characters shared, the last two are what tells the ids apart.
    const std::string_view prefix = ServicesReport::leaderboard().id.substr(0, 16);
    for (std::string_view id : ids) {
        EXPECT_EQ(id.size(), 18u) << id;
        EXPECT_TRUE(id.starts_with(prefix)) << id;
    }
    EXPECT_EQ(ServicesReport::leaderboard().name, "leaderboard_distance");
    EXPECT_EQ(ServicesReport::achievements().back().name, "achievement_wrong_direction");
}

TEST(ServicesReport, ListsEveryAchievementAndTheBestScores) {
    platform::GameServicesRecord record;
    record.achievements[std::string(game::GameServiceIds::achievement_3_rims)] = {100.0,
                                                                                  "2026-12-23T09:37:00.000Z"};
    // An id outside the table must not reach the report: the count stays 25 and one entry is
    // unlocked.
    record.achievements["not ours"] = {100.0, "2026-12-23T09:37:00.000Z"};
    record.leaderboards[std::string(game::GameServiceIds::leaderboard_distance)] = {{812, "d1"}, {-4, "d2"}};

    const auto report = nlohmann::json::parse(ServicesReport::toJson(record));
    ASSERT_EQ(report["achievements"].size(), 25u);
    int unlocked = 0;
    for (const auto& a : report["achievements"]) {
        if (!a["unlocked"].get<bool>()) {
            EXPECT_EQ(a["progress"], 0.0);
            EXPECT_TRUE(a["unlockedAt"].is_null());
            continue;
        }
        ++unlocked;
        EXPECT_EQ(a["name"], "achievement_3_rims");
        EXPECT_EQ(a["id"], game::GameServiceIds::achievement_3_rims);
        EXPECT_EQ(a["unlockedAt"], "2026-12-23T09:37:00.000Z");
    }
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(report["leaderboard"]["id"], game::GameServiceIds::leaderboard_distance);
    EXPECT_EQ(report["leaderboard"]["scores"],
              nlohmann::json::parse(R"([{"score":812,"date":"d1"},{"score":-4,"date":"d2"}])"));
}

} // namespace
