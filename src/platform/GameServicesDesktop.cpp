/*
 * Keeps achievements and scores in memory and mirrors them to one JSON file. Construction loads
 * the file; each report then changes the store, commits it and queues its completion with the
 * outcome. Queued completions wait in due_ until pump runs them, so a caller is not called back
 * from inside its own report.
 */
#include "platform/GameServicesDesktop.hpp"

#include "platform/Storage.hpp"

namespace platform {

bool parseSignInMode(std::string_view text, SignInMode& mode) {
    if (text == "ok")
        mode = SignInMode::Ok;
    else if (text == "fail")
        mode = SignInMode::Fail;
    else
        return false;
    return true;
}

GameServicesDesktop::GameServicesDesktop(Storage& storage, WallClock clock, SignInMode signIn)
    : storage_(storage), clock_(std::move(clock)), signInMode_(signIn) {
    load();
}

std::string GameServicesDesktop::storePath() const {
    return storage_.dataPath() + "/" + kFileName;
}

void GameServicesDesktop::load() {
    const std::string path = storePath();
    try {
        if (!storage_.exists(path)) return;
        if (auto store = GameServicesStore::fromJson(storage_.readFile(path))) {
            store_ = std::move(*store);
            return;
        }
    } catch (const StorageError&) {
        // Unreadable counts as damaged: set it aside below.
    }
    // Reached both when the file would not read and when its text is no valid store; store_ is
    // still empty in either case.
    try {
        damagedCopy_ = storage_.moveAside(path);
    } catch (const StorageError&) {
        storeLocked_ = true;
    }
}

// A failed write leaves unsaved_ set, so the next valid report writes again even if it changes
// nothing itself: after an unsaved score of 500, a repeated 40 percent saves the 500 or fails with
// it.
bool GameServicesDesktop::commit(bool changed) {
    if (!changed && !unsaved_) return true;
    unsaved_ = true;
    if (storeLocked_) return false;
    try {
        storage_.writeFile(storePath(), store_.toJson());
    } catch (const StorageError&) {
        return false;
    }
    unsaved_ = false;
    return true;
}

void GameServicesDesktop::complete(Completion done, bool success) {
    if (done) due_.push_back([done = std::move(done), success] { done(success); });
}

void GameServicesDesktop::signIn(Completion done) {
    const bool ok = signInMode_ == SignInMode::Ok;
    signedIn_ = signedIn_ || ok;
    complete(std::move(done), ok);
}

void GameServicesDesktop::reportProgress(const std::string& achievementId, double progress, Completion done) {
    bool changed = false;
    bool ok = store_.addProgress(achievementId, progress, utcTimestamp(clock_()), changed);
    if (ok) ok = commit(changed);
    complete(std::move(done), ok);
}

void GameServicesDesktop::reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    bool changed = false;
    bool ok = store_.addScore(leaderboardId, score, utcTimestamp(clock_()), changed);
    if (ok) ok = commit(changed);
    complete(std::move(done), ok);
}

void GameServicesDesktop::show(Screen screen) {
    if (shower_) shower_(screen);
}

void GameServicesDesktop::pump() {
    // Swapping first lets a completion queue another without touching the list being walked; the
    // new one waits for the next pump.
    std::vector<std::function<void()>> now;
    now.swap(due_);
    for (auto& run : now) run();
}

} // namespace platform
