#include "platform/FolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void refuse(const std::string& folder, const std::string& path, const std::string& reason) {
    throw FolderBusy("cannot lock the data folder " + folder + ": " + path + " " + reason +
                     "; remove it, or give this game another --data-dir");
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // No links followed and no waiting: a link or a FIFO in the lock file's place must not decide the lock.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // A read-only folder may still hold the lock file of an earlier run, and flock needs no write access.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0) {
        // No folder, or a read-only one without a lock file: nothing can be saved there, so nothing is lost.
        if (errno == ENOENT || errno == ENOTDIR) return;
        refuse(folder, path,
               errno == ELOOP ? "is a symbolic link"
                              : std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse(folder, path, "is not a regular file");
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) {
        fd_ = fd;
        return;
    }
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
        throw FolderBusy("another rampflight is using the data folder " + folder +
                         "; close it first, or give this one another --data-dir");
    refuse(folder, path, std::string("cannot be locked: ") + std::strerror(err));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
