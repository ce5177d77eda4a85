#pragma once

#include "platform/GameServices.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The rules and the file form of the desktop game services' local store.
///
/// File form (one JSON object):
///   {"version":1,
///    "achievements":{"<id>":{"progress":100.0,"unlockedAt":"2026-12-23T09:37:00.125Z"}},
///    "leaderboards":{"<id>":[{"score":1234,"date":"2026-12-23T09:37:00.125Z"}]}}
class GameServicesStore {
public:
    static constexpr int kVersion = 1;
    /// Best scores kept per leaderboard.
    static constexpr std::size_t kKeptScores = 10;

    const GameServicesRecord& record() const { return record_; }

    /// Raises an achievement's progress (clamped to 0..100; it never goes down) and stamps the unlock time
    /// the first time it reaches 100. False with nothing changed for an empty id or a progress that is not a
    /// number. `changed` tells whether the store differs now.
    bool addProgress(const std::string& id, double progress, const std::string& now, bool& changed);
    /// Keeps the score if it is among the best `kKeptScores` of its leaderboard; ties keep the older entry
    /// first.
    bool addScore(const std::string& id, std::int64_t score, const std::string& now, bool& changed);

    std::string toJson() const;
    /// The store held by `text`, or nullopt when the text is not a well-formed store.
    static std::optional<GameServicesStore> fromJson(std::string_view text);

private:
    GameServicesRecord record_;
};

} // namespace platform
