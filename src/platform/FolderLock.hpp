#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

/// The data folder cannot be taken: another process holds it, or its lock file cannot be used (a link, a
/// folder or a FIFO in its place). The message names the folder and says which.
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

    /// Takes the lock of `folder` without waiting. Throws `FolderBusy` when another process holds it or the
    /// lock file is there but cannot be used. Where no lock file can be made (a read-only or missing folder,
    /// a file in its place) nothing can be saved anyway, so the lock is simply not held and `held` says so.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
