#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

/// Where the desktop services read the time of day; tests pass a fixed one.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

/// The system clock.
WallClock systemWallClock();

/// ISO 8601 in UTC with milliseconds, e.g. "2026-12-23T09:37:00.125Z".
std::string utcTimestamp(std::chrono::system_clock::time_point t);

/// Compact UTC to the second for file names, e.g. "20261223T093700Z".
std::string utcFileStamp(std::chrono::system_clock::time_point t);

} // namespace platform
