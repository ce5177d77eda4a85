#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One achievement as the game services hold it.
struct AchievementRecord {
    double progress = 0.0;                 ///< percent, 0 to 100
    std::optional<std::string> unlockedAt; ///< UTC time it first reached 100
};

/// One kept leaderboard entry.
struct ScoreRecord {
    std::int64_t score = 0;
    std::string date; ///< UTC time it was reported
};

/// What the game services hold for this player, by id. Leaderboard entries are best first.
struct GameServicesRecord {
    std::map<std::string, AchievementRecord, std::less<>> achievements;
    std::map<std::string, std::vector<ScoreRecord>, std::less<>> leaderboards;
};

/// The platform's social interface: the local user's sign-in, achievement progress and leaderboard scores.
/// Each operation completes later with a success flag; completions run on the game thread inside `pump`,
/// never inside the call that started them.
class GameServices {
public:
    using Completion = std::function<void(bool success)>;
    /// The services' own screens: every achievement, or every leaderboard.
    enum class Screen { Achievements, Leaderboards };

    virtual ~GameServices() = default;

    virtual void signIn(Completion done) = 0;
    virtual bool signedIn() const = 0;
    /// Reports `progress` percent for an achievement; 100 unlocks it.
    virtual void reportProgress(const std::string& achievementId, double progress, Completion done) = 0;
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) = 0;
    /// The player's achievements and best scores, for the in-game screens and `--print-services`.
    virtual GameServicesRecord record() const = 0;
    /// Shows one of the services' own screens over the game.
    virtual void show(Screen screen) = 0;

    /// Runs the completions that are due. The app calls it once per frame on the game thread.
    virtual void pump() = 0;
};

} // namespace platform
