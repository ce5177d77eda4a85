/*
 * Closes owned descriptors and writes whole buffers, resuming after short writes.
 */
#include "platform/PosixFile.hpp"

#include <cerrno>
#include <unistd.h>

namespace platform {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

int UniqueFd::close() {
    const int rc = ::close(fd_);
    // Forgotten even if closing failed, so the destructor cannot close a number that has since
    // been reused.
    fd_ = -1;
    return rc;
}

int writeFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

} // namespace platform
