#pragma once

#include "platform/GameServices.hpp"
#include "platform/GameServicesStore.hpp"
#include "platform/UtcTime.hpp"

#include <filesystem>
#include <vector>

namespace platform {

/// Desktop game services: the local user is always signed in, and achievements and best scores live in
/// "game_services.json" in the data folder, rewritten whole (atomically) whenever they change.
///
/// A store file that cannot be read as a store is moved aside to "game_services.json.damaged-N" (the first
/// free N) and the services start empty, so nothing the player earned is overwritten.
class GameServicesDesktop : public GameServices {
public:
    static constexpr const char* kFileName = "game_services.json";

    explicit GameServicesDesktop(std::filesystem::path dataFolder, WallClock clock = systemWallClock());

    void signIn(Completion done) override;
    bool signedIn() const override { return signedIn_; }
    void reportProgress(const std::string& achievementId, double progress, Completion done) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    GameServicesRecord record() const override { return store_.record(); }
    void pump() override;

    std::filesystem::path storePath() const { return folder_ / kFileName; }
    /// Where a damaged store was moved when this started; empty if it was not.
    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }

private:
    void load();
    bool save() const;
    void complete(Completion done, bool success);

    std::filesystem::path folder_;
    WallClock clock_;
    GameServicesStore store_;
    std::filesystem::path damagedCopy_;
    std::vector<std::function<void()>> due_;
    bool signedIn_ = false;
    // A damaged store that could not be moved aside is never written over; reports then fail.
    bool storeLocked_ = false;
};

} // namespace platform
