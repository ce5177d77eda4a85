/*
 * Applies reported progress and scores to a record in memory, and turns that record into JSON text
 * and back. The add methods answer two separate questions: the return value says whether the
 * report was acceptable, `changed` whether the record differs, so a score too low to keep still
 * succeeds. Reading is all or nothing: one malformed entry rejects the whole text, and the store
 * is returned only after each entry has passed.
 */
#include "platform/GameServicesStore.hpp"

#include "platform/JsonReader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

bool byBestScore(const ScoreRecord& a, const ScoreRecord& b) {
    return a.score > b.score;
}

std::optional<AchievementRecord> achievementFrom(const json& j) {
    if (!j.is_object()) return std::nullopt;
    auto p = j.find("progress");
    if (p == j.end() || !p->is_number()) return std::nullopt;
    AchievementRecord a;
    a.progress = p->get<double>();
    // NaN compares false with both bounds, so the range tests alone would let it through.
    if (!std::isfinite(a.progress) || a.progress < 0.0 || a.progress > 100.0) return std::nullopt;
    auto u = j.find("unlockedAt");
    // A missing time and a null one both mean "not unlocked"; toJson writes null.
    if (u != j.end() && !u->is_null()) {
        if (!u->is_string()) return std::nullopt;
        a.unlockedAt = u->get<std::string>();
    }
    return a;
}

std::optional<std::vector<ScoreRecord>> scoresFrom(const json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<ScoreRecord> scores;
    for (const json& e : j) {
        if (!e.is_object()) return std::nullopt;
        auto s = e.find("score");
        auto d = e.find("date");
        if (s == e.end() || !s->is_number_integer() || d == e.end() || !d->is_string()) return std::nullopt;
        // A value such as 9223372036854775808 is an integer to the JSON library but does not fit
        // the signed score, and would come out negative.
        if (s->is_number_unsigned() && s->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
            return std::nullopt;
        scores.push_back({s->get<std::int64_t>(), d->get<std::string>()});
    }
    // addScore's binary search needs best-first order, which the text need not have. The stable
    // sort leaves ties in the order they were written.
    std::ranges::stable_sort(scores, byBestScore);
    if (scores.size() > GameServicesStore::kKeptScores) scores.resize(GameServicesStore::kKeptScores);
    return scores;
}

} // namespace

bool GameServicesStore::addProgress(const std::string& id, double progress, const std::string& now,
                                    bool& changed) {
    changed = false;
    if (id.empty() || std::isnan(progress)) return false;
    progress = std::clamp(progress, 0.0, 100.0);
    auto [it, inserted] = record_.achievements.try_emplace(id);
    AchievementRecord& a = it->second;
    // A first report counts as a change even at 0 percent, since it adds the entry; a second
    // report of 0 does not.
    changed = inserted;
    if (progress > a.progress) {
        a.progress = progress;
        changed = true;
    }
    // Tested apart from the raise above, so an entry read back at 100 without a time gets its
    // stamp on the next report, whatever that report's progress.
    if (a.progress >= 100.0 && !a.unlockedAt) {
        a.unlockedAt = now;
        changed = true;
    }
    return true;
}

bool GameServicesStore::addScore(const std::string& id, std::int64_t score, const std::string& now,
                                 bool& changed) {
    changed = false;
    if (id.empty()) return false;
    std::vector<ScoreRecord>& scores = record_.leaderboards[id];
    // Finds the place behind equal scores: in 50, 40, 40, 30 a new 40 goes to index 3, after the
    // older two.
    auto at = std::ranges::upper_bound(scores, ScoreRecord{score, {}}, byBestScore);
    // With ten kept, index 10 means the score does not beat the last one; a tie with it is left
    // out too.
    if (static_cast<std::size_t>(at - scores.begin()) >= kKeptScores) return true;
    scores.insert(at, ScoreRecord{score, now});
    if (scores.size() > kKeptScores) scores.pop_back();
    changed = true;
    return true;
}

std::string GameServicesStore::toJson() const {
    json achievements = json::object();
    for (const auto& [id, a] : record_.achievements) {
        achievements[id] = {{"progress", a.progress},
                            {"unlockedAt", a.unlockedAt ? json(*a.unlockedAt) : json(nullptr)}};
    }
    json leaderboards = json::object();
    for (const auto& [id, scores] : record_.leaderboards) {
        json list = json::array();
        for (const ScoreRecord& s : scores) list.push_back({{"score", s.score}, {"date", s.date}});
        leaderboards[id] = std::move(list);
    }
    json root = {{"version", kVersion}, {"achievements", achievements}, {"leaderboards", leaderboards}};
    // Without the replace handler, dump throws on a string that is not valid UTF-8.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<GameServicesStore> GameServicesStore::fromJson(std::string_view text) {
    json root = JsonReader::parseWhole(text);
    if (!root.is_object()) return std::nullopt;
    auto version = root.find("version");
    if (version == root.end() || *version != kVersion) return std::nullopt;
    auto achievements = root.find("achievements");
    auto leaderboards = root.find("leaderboards");
    if (achievements == root.end() || !achievements->is_object()) return std::nullopt;
    if (leaderboards == root.end() || !leaderboards->is_object()) return std::nullopt;

    GameServicesStore store;
    for (const auto& [id, value] : achievements->items()) {
        auto a = achievementFrom(value);
        if (id.empty() || !a) return std::nullopt;
        store.record_.achievements.emplace(id, std::move(*a));
    }
    for (const auto& [id, value] : leaderboards->items()) {
        auto scores = scoresFrom(value);
        if (id.empty() || !scores) return std::nullopt;
        store.record_.leaderboards.emplace(id, std::move(*scores));
    }
    return store;
}

} // namespace platform
