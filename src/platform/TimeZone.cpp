#include "platform/TimeZone.hpp"

#include <array>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

constexpr std::string_view kZoneInfo = "zoneinfo/";

// The zone name after ".../zoneinfo/", or the text itself; a leading ':' (POSIX TZ) is dropped.
std::string zoneName(std::string text) {
    if (!text.empty() && text.front() == ':') text.erase(0, 1);
    if (auto at = text.find(kZoneInfo); at != std::string::npos) text.erase(0, at + kZoneInfo.size());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

} // namespace

std::string systemTimeZone(const EnvLookup& env) {
    if (env) {
        if (const char* tz = env("TZ"); tz && *tz) return zoneName(tz);
    }
    std::error_code error;
    if (std::filesystem::is_regular_file("/etc/timezone", error)) {
        std::ifstream in("/etc/timezone");
        std::string line;
        if (std::getline(in, line) && !line.empty()) return zoneName(line);
    }
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    return error ? std::string() : zoneName(target.string());
}

std::optional<bool> gdprFromTimeZone(std::string_view zone) {
    // Atlantic islands that belong to EEA countries keep their own prefix.
    static constexpr std::array<std::string_view, 5> kAtlantic = {
        "Atlantic/Azores", "Atlantic/Madeira", "Atlantic/Canary", "Atlantic/Faroe", "Atlantic/Reykjavik"};
    if (zone.starts_with("Europe/")) return true;
    for (std::string_view island : kAtlantic)
        if (zone == island) return true;
    return std::nullopt;
}

} // namespace platform
