/*
 * Turns clock readings into UTC text, for records with milliseconds and for file names with whole
 * seconds; both go through `utcParts`.
 */
#include "platform/UtcTime.hpp"

#include <cstdio>
#include <ctime>

namespace platform {

WallClock systemWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

namespace {

std::tm utcParts(std::chrono::sys_seconds t) {
    const std::time_t whole = static_cast<std::time_t>(t.time_since_epoch().count());
    std::tm utc{};
    // gmtime_r fills the caller's own struct, unlike gmtime with its shared buffer.
    gmtime_r(&whole, &utc);
    return utc;
}

} // namespace

std::string utcTimestamp(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // Rounding down keeps the fraction between 0 and 999 even before 1970: -250 ms gives second -1
    // and 750 ms, printed as 23:59:59.750.
    const auto ms = floor<milliseconds>(t.time_since_epoch());
    const auto secs = floor<seconds>(ms);
    const std::tm utc = utcParts(sys_seconds(secs));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>((ms - secs).count()));
    return buf;
}

std::string utcFileStamp(std::chrono::system_clock::time_point t) {
    const std::tm utc = utcParts(std::chrono::floor<std::chrono::seconds>(t));
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

} // namespace platform
