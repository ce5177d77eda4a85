#include "platform/AnalyticsDesktop.hpp"

#include "platform/PosixFile.hpp"
#include "platform/Storage.hpp"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Messages come from outside (download errors): bytes that are not UTF-8 are replaced rather than
// letting the writer throw.
std::string oneLine(const nlohmann::json& event) {
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Where the last whole line of the first `size` bytes ends: just past its newline, or 0.
off_t lastLineEnd(int fd, off_t size) {
    char buf[4096];
    for (off_t end = size; end > 0;) {
        const off_t start = end > static_cast<off_t>(sizeof buf) ? end - static_cast<off_t>(sizeof buf) : 0;
        const ssize_t n = ::pread(fd, buf, static_cast<std::size_t>(end - start), start);
        if (n <= 0) return 0;
        for (ssize_t i = n; i > 0; --i)
            if (buf[i - 1] == '\n') return start + i;
        end = start;
    }
    return 0;
}

} // namespace

AnalyticsDesktop::AnalyticsDesktop(Storage& storage, WallClock clock)
    : storage_(storage), clock_(std::move(clock)) {}

std::string AnalyticsDesktop::logPath() const {
    return storage_.dataPath() + "/" + kFileName;
}

void AnalyticsDesktop::designEvent(std::string_view name, float value) {
    if (!initialized_) return;
    nlohmann::json event = {
        {"time", utcTimestamp(clock_())}, {"kind", "design"}, {"name", name}, {"value", value}};
    append(oneLine(event));
}

void AnalyticsDesktop::errorEvent(ErrorSeverity severity, std::string_view message) {
    if (!initialized_) return;
    nlohmann::json event = {{"time", utcTimestamp(clock_())},
                            {"kind", "error"},
                            {"severity", severityName(severity)},
                            {"message", message}};
    append(oneLine(event));
}

void AnalyticsDesktop::append(const std::string& line) {
    // O_NONBLOCK: a FIFO in the file's place must not stop the game; O_NOFOLLOW: a link there must not make
    // it cut and append to some other file.
    UniqueFd fd(
        ::open(logPath().c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644));
    if (fd.get() < 0) return;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // A line cut short earlier (the disk filled up, the process died midway) would run into this one.
    off_t whole = st.st_size;
    if (whole > 0) {
        char last = 0;
        if (::pread(fd.get(), &last, 1, whole - 1) != 1) return;
        if (last != '\n') {
            whole = lastLineEnd(fd.get(), whole);
            if (::ftruncate(fd.get(), whole) != 0) return;
        }
    }
    if (writeFully(fd.get(), line + '\n') != 0) {
        // Take back the part that went out; should that fail too, the next append cuts it off first.
        if (::ftruncate(fd.get(), whole) != 0) return;
    }
}

} // namespace platform
