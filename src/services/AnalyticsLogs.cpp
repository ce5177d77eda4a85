/*
 * Turns game events into analytics names and values, and passes progress and scores to the game
 * services. Design events all go through sendDesignEvent, which checks service and consent; the
 * two game-services calls are static and need no live reporter.
 */
#include "services/AnalyticsLogs.hpp"

#include "platform/Analytics.hpp"
#include "platform/GameServices.hpp"
#include "platform/Services.hpp"
#include "services/ConsentGate.hpp"

namespace game {

void AnalyticsLogs::awake() {
    Instance.take(this);
}

// Consent given later only takes effect when a new reporter is created and starts.
void AnalyticsLogs::start() {
    platform::Analytics* analytics = platform::services().analytics;
    if (analytics && ConsentGate::isOpen()) analytics->initialize();
}

void AnalyticsLogs::sendDesignEvent(const std::string& name, float value) {
    platform::Analytics* analytics = platform::services().analytics;
    // Consent is read again for each event, so an earlier initialize does not keep events flowing
    // once the gate closes.
    if (analytics && ConsentGate::isOpen()) analytics->designEvent(name, value);
}

void AnalyticsLogs::LogButtonClick(std::string_view buttonName) {
    sendDesignEvent("Button:" + std::string(buttonName), 1.0f);
}

void AnalyticsLogs::LogBox(std::string_view boxName) {
    sendDesignEvent("Box collected:" + std::string(boxName), 1.0f);
}

void AnalyticsLogs::LogGameOverEventAnalytics(int score) {
    sendDesignEvent(scoreBandEventName(score), static_cast<float>(score));
}

// Widens the band tenfold until the score fits, then rounds down: 12345 gets width 10000 and the
// band 10000-20000. Negative scores take the first branch and appear as they are.
std::string AnalyticsLogs::scoreBandEventName(int score) {
    const std::string prefix = "Game Over:Score:";
    if (score <= 9) return prefix + std::to_string(score);
    // Returning before the loop also keeps width * 10 at a million or less, well inside int.
    if (score >= 1000000) return prefix + "Over 1000000";
    int width = 10;
    while (score >= width * 10) width *= 10;
    const int lower = score / width * width;
    return prefix + std::to_string(lower) + "-" + std::to_string(lower + width);
}

void AnalyticsLogs::unlockAchievement(std::string_view achievementID, double progress) {
    if (platform::GameServices* services = platform::services().gameServices)
        services->reportProgress(std::string(achievementID), progress, [](bool) {});
}

void AnalyticsLogs::submitScore(std::string_view leaderboardID, int score) {
    if (platform::GameServices* services = platform::services().gameServices)
        services->reportScore(static_cast<std::int64_t>(score), std::string(leaderboardID), [](bool) {});
}

} // namespace game
