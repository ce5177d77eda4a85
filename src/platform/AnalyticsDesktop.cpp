#include "platform/AnalyticsDesktop.hpp"

#include "platform/Storage.hpp"

#include <cerrno>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace platform {

namespace {

// Messages come from outside (download errors): bytes that are not UTF-8 are replaced rather than
// letting the writer throw.
std::string oneLine(const nlohmann::json& event) {
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
    const int fd = ::open(logPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string whole = line + '\n';
    while (::write(fd, whole.data(), whole.size()) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

} // namespace platform
