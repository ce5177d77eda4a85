#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"

#include <string>
#include <string_view>

namespace game {

/// The one place the game reports what the player does: design events to analytics behind the consent gate,
/// and achievement progress and leaderboard scores to the game services (not gated).
///
/// A missing analytics or game-services service drops the report.
class AnalyticsLogs : public engine::Component {
public:
    /// The live reporter; the most recently created one wins. Null until the scene holding one is built, so
    /// callers check it before use.
    inline static engine::CurrentInstance<AnalyticsLogs> Instance;

    /// "Button:" + name, value 1.
    void LogButtonClick(std::string_view buttonName);
    /// "Box collected:" + name, value 1.
    void LogBox(std::string_view boxName);
    /// The end-of-jump score band ("Game Over:Score:50-60"), valued at the score.
    void LogGameOverEventAnalytics(int score);

    /// Reports achievement progress in percent; the outcome is not looked at.
    static void unlockAchievement(std::string_view achievementID, double progress);
    /// Reports a leaderboard score; the outcome is not looked at.
    static void submitScore(std::string_view leaderboardID, int score);

    /// The event name of a score: the score itself up to 9, then a band of width 10, 100, ... 100000 by
    /// order of magnitude ("Game Over:Score:900-1000"), and "Game Over:Score:Over 1000000" from a million on.
    static std::string scoreBandEventName(int score);

protected:
    void awake() override;
    void start() override;

private:
    static void sendDesignEvent(const std::string& name, float value);
};

} // namespace game
