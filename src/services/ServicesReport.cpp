/*
 * Pairs each achievement and the leaderboard with its identifier, then merges that list with a
 * services record into JSON text. The list leads and the record is only looked up by id, so an
 * achievement without a record still appears, while record entries under unlisted ids are left
 * out.
 */
#include "services/ServicesReport.hpp"

#include "game/tables/GameServiceIds.hpp"

#include <nlohmann/json.hpp>

namespace game {

// Turns the constant's own spelling into the name beside its value, so the two cannot drift apart
// when a constant is renamed.
#define RAMPFLIGHT_NAMED(constant)                                                                           \
    ServicesReport::Named {                                                                                  \
#constant, GameServiceIds::constant                                                                  \
    }

const std::array<ServicesReport::Named, 25>& ServicesReport::achievements() {
    // The size is part of the return type too. A longer list does not compile, but a shorter one
    // does and ends in entries with an empty name and id, so change both sizes along with the
    // list.
    static const std::array<Named, 25> all = {
        RAMPFLIGHT_NAMED(achievement_500_meters_mark),
        RAMPFLIGHT_NAMED(achievement_1000_meters_mark),
        RAMPFLIGHT_NAMED(achievement_2000_meters_mark),
        RAMPFLIGHT_NAMED(achievement_3000_meters_mark),
        RAMPFLIGHT_NAMED(achievement_100_meters_height),
        RAMPFLIGHT_NAMED(achievement_200_meters_height),
        RAMPFLIGHT_NAMED(achievement_300_meters_height),
        RAMPFLIGHT_NAMED(achievement_250_coins),
        RAMPFLIGHT_NAMED(achievement_500_coins),
        RAMPFLIGHT_NAMED(achievement_1000_coins),
        RAMPFLIGHT_NAMED(achievement_3_boosts),
        RAMPFLIGHT_NAMED(achievement_7_boosts),
        RAMPFLIGHT_NAMED(achievement_3_rims),
        RAMPFLIGHT_NAMED(achievement_7_rims),
        RAMPFLIGHT_NAMED(achievement_15_backflips),
        RAMPFLIGHT_NAMED(achievement_30_backflips),
        RAMPFLIGHT_NAMED(achievement_15_frontflips),
        RAMPFLIGHT_NAMED(achievement_30_frontflips),
        RAMPFLIGHT_NAMED(achievement_20_hits),
        RAMPFLIGHT_NAMED(achievement_30_hits),
        RAMPFLIGHT_NAMED(achievement_50_hits),
        RAMPFLIGHT_NAMED(achievement_30_seconds_airtime),
        RAMPFLIGHT_NAMED(achievement_45_seconds_airtime),
        RAMPFLIGHT_NAMED(achievement_60_seconds_airtime),
        RAMPFLIGHT_NAMED(achievement_wrong_direction),
    };
    return all;
}

ServicesReport::Named ServicesReport::leaderboard() {
    return RAMPFLIGHT_NAMED(leaderboard_distance);
}

#undef RAMPFLIGHT_NAMED

std::string ServicesReport::toJson(const platform::GameServicesRecord& record) {
    using nlohmann::json;
    json achievementList = json::array();
    for (const Named& a : achievements()) {
        json entry = {
            {"name", a.name}, {"id", a.id}, {"progress", 0.0}, {"unlocked", false}, {"unlockedAt", nullptr}};
        if (auto it = record.achievements.find(a.id); it != record.achievements.end()) {
            entry["progress"] = it->second.progress;
            // Derived from progress alone: 99.5 stays locked and 100 is unlocked. The time is
            // copied only if the record holds one, so an unlocked entry can still show a null
            // time.
            entry["unlocked"] = it->second.progress >= 100.0;
            if (it->second.unlockedAt) entry["unlockedAt"] = *it->second.unlockedAt;
        }
        achievementList.push_back(std::move(entry));
    }
    json scores = json::array();
    const Named board = leaderboard();
    if (auto it = record.leaderboards.find(board.id); it != record.leaderboards.end()) {
        for (const platform::ScoreRecord& s : it->second)
            scores.push_back({{"score", s.score}, {"date", s.date}});
    }
    json root = {{"achievements", achievementList},
                 {"leaderboard", {{"name", board.name}, {"id", board.id}, {"scores", scores}}}};
    // Indents by two spaces and keeps non-ASCII text as it is. The replace handler substitutes
    // invalid UTF-8, where the default one would throw.
    return root.dump(2, ' ', false, json::error_handler_t::replace);
}

} // namespace game
