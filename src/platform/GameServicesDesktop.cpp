#include "platform/GameServicesDesktop.hpp"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// A store is a few kilobytes; anything much larger is not ours.
constexpr std::uintmax_t kMaxStoreBytes = 1u << 20;

std::optional<std::string> readSmallFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxStoreBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// Temporary file, flushed to disk, then renamed over the old one: a crash leaves the old file or the new one.
bool writeAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            ok = false;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::filesystem::path freeDamagedName(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = path.string() + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
    }
}

} // namespace

GameServicesDesktop::GameServicesDesktop(std::filesystem::path dataFolder, WallClock clock)
    : folder_(std::move(dataFolder)), clock_(std::move(clock)) {
    load();
}

void GameServicesDesktop::load() {
    const std::filesystem::path path = storePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    if (auto text = readSmallFile(path)) {
        if (auto store = GameServicesStore::fromJson(*text)) {
            store_ = std::move(*store);
            return;
        }
    }
    const std::filesystem::path aside = freeDamagedName(path);
    std::filesystem::rename(path, aside, ec);
    if (ec)
        storeLocked_ = true;
    else
        damagedCopy_ = aside;
}

bool GameServicesDesktop::save() const {
    return !storeLocked_ && writeAtomically(storePath(), store_.toJson());
}

void GameServicesDesktop::complete(Completion done, bool success) {
    if (done) due_.push_back([done = std::move(done), success] { done(success); });
}

void GameServicesDesktop::signIn(Completion done) {
    signedIn_ = true;
    complete(std::move(done), true);
}

void GameServicesDesktop::reportProgress(const std::string& achievementId, double progress, Completion done) {
    bool changed = false;
    bool ok = store_.addProgress(achievementId, progress, utcTimestamp(clock_()), changed);
    if (ok && changed) ok = save();
    complete(std::move(done), ok);
}

void GameServicesDesktop::reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    bool changed = false;
    bool ok = store_.addScore(leaderboardId, score, utcTimestamp(clock_()), changed);
    if (ok && changed) ok = save();
    complete(std::move(done), ok);
}

void GameServicesDesktop::pump() {
    std::vector<std::function<void()>> now;
    now.swap(due_);
    for (auto& run : now) run();
}

} // namespace platform
