#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

/// Another process holds the data folder; the message names the folder.
class FolderBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One process per data folder: an exclusive lock (flock) on a lock file in the folder, held for the life of
/// this object. Two games saving into one folder would each write over the other's progress.
///
/// The lock file stays behind when the lock is let go; the kernel drops the lock itself when the process
/// ends however it ends, so a crash never leaves the folder locked.
class FolderLock {
public:
    static constexpr const char* kFileName = "rampflight.lock";

    /// Takes the lock of `folder` without waiting. Throws `FolderBusy` when another process holds it. Where
    /// no lock file can be made or opened (a read-only or missing folder, a file in its place) nothing can
    /// be saved anyway, so the lock is simply not held and `held` says so.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
