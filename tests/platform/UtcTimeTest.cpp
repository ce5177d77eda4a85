#include "platform/UtcTime.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(UtcTime, BothStampsReadTheSameInstantInUtc) {
    // 2026-12-23 09:37:05.125 UTC, built from the calendar so no time zone can creep in.
    const sys_days day = year{2026} / December / 23;
    const auto t = system_clock::time_point(day + hours{9} + minutes{37} + seconds{5} + milliseconds{125});
    EXPECT_EQ(platform::utcTimestamp(t), "2026-12-23T09:37:05.125Z");
    EXPECT_EQ(platform::utcFileStamp(t), "20261223T093705Z") << "file names drop the milliseconds";
}

} // namespace
