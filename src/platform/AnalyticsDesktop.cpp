#include "platform/AnalyticsDesktop.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {

namespace {

// Messages come from outside (download errors): bytes that are not UTF-8 are replaced rather than
// letting the writer throw.
std::string oneLine(const nlohmann::json& event) {
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

AnalyticsDesktop::AnalyticsDesktop(std::filesystem::path dataFolder, WallClock clock)
    : folder_(std::move(dataFolder)), clock_(std::move(clock)) {}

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
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::ofstream out(logPath(), std::ios::app | std::ios::binary);
    if (!out) return;
    out << line << '\n';
    out.flush();
}

} // namespace platform
