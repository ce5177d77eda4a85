#pragma once

#include "platform/GameServices.hpp"
#include "platform/GameServicesStore.hpp"
#include "platform/UtcTime.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Storage;

/// Names the sign-in behaviour in the environment when `--services` is not given.
inline constexpr const char* kServicesEnv = "RAMPFLIGHT_SERVICES";

/// Whether the local user's sign-in works ("ok") or every attempt fails ("fail"), to see the failure paths.
enum class SignInMode { Ok, Fail };
/// False, `mode` untouched, for anything but "ok" or "fail".
bool parseSignInMode(std::string_view text, SignInMode& mode);

/// Desktop game services: the local user signs in at once (or never, with SignInMode::Fail), and achievements
/// and best scores live in "game_services.json" in the data folder, rewritten whole (atomically) whenever
/// they change.
///
/// A store file that cannot be read as a store is moved aside (Storage's "<name>.bad-<stamp>") and the
/// services start empty, so nothing the player earned is written over. If it cannot even be moved, the
/// services run from memory and every report that would change the file fails.
class GameServicesDesktop : public GameServices {
public:
    static constexpr const char* kFileName = "game_services.json";
    /// Draws one of the screens; the desktop has none built in, so the game hands in its own.
    using ScreenShower = std::function<void(Screen)>;

    /// `storage` must outlive this. The store is read here, once.
    explicit GameServicesDesktop(Storage& storage, WallClock clock = systemWallClock(),
                                 SignInMode signIn = SignInMode::Ok);

    void signIn(Completion done) override;
    bool signedIn() const override { return signedIn_; }
    void reportProgress(const std::string& achievementId, double progress, Completion done) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    GameServicesRecord record() const override { return store_.record(); }
    /// Asks the shower set last; nothing happens while there is none.
    void show(Screen screen) override;
    void setScreens(ScreenShower shower) { shower_ = std::move(shower); }
    void pump() override;

    std::string storePath() const;
    /// Where a damaged store was moved when this started; empty if it was not.
    const std::string& damagedCopy() const { return damagedCopy_; }

private:
    void load();
    /// Writes the store if it differs from the file; false when that failed.
    bool commit(bool changed);
    void complete(Completion done, bool success);

    Storage& storage_;
    WallClock clock_;
    GameServicesStore store_;
    std::string damagedCopy_;
    std::vector<std::function<void()>> due_;
    ScreenShower shower_;
    SignInMode signInMode_;
    bool signedIn_ = false;
    // A damaged store that could not be moved aside is never written over.
    bool storeLocked_ = false;
    // Changes the file does not hold yet, after a failed write.
    bool unsaved_ = false;
};

} // namespace platform
