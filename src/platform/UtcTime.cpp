#include "platform/UtcTime.hpp"

#include <cstdio>
#include <ctime>

namespace platform {

WallClock systemWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

std::string utcTimestamp(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const auto ms = floor<milliseconds>(t.time_since_epoch());
    const auto secs = floor<seconds>(ms);
    const std::time_t whole = static_cast<std::time_t>(secs.count());
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>((ms - secs).count()));
    return buf;
}

} // namespace platform
