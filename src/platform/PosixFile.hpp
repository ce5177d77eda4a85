#pragma once

#include <string_view>

namespace platform {

/// Owns a file descriptor and closes it on every way out.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    /// Closes now and reports the result (0, or -1 with errno), since a failed close can mean lost data.
    int close();

private:
    int fd_;
};

/// Writes all of `bytes`, going on after short writes and interruptions. 0 when done, else the errno of the
/// write that failed; part of `bytes` may be written by then.
int writeFully(int fd, std::string_view bytes);

} // namespace platform
