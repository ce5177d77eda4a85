/*
 * Checks the text form of a UTC date against tick counts worked out by hand: writing it, reading
 * it back, refusing malformed text and measuring whole seconds between two dates.
 */
#include "promo/DateTicks.hpp"

#include <gtest/gtest.h>

namespace {

using game::DateTicks;
using Clock = std::chrono::system_clock;

TEST(DateTicks, WritesUtcTicksSinceTheYearOneWithTheUtcKindBits) {
    // 1970-01-01 is 621355968000000000 ticks; the kind bits 01 add 2^62.
    EXPECT_EQ(DateTicks::toText(Clock::time_point{}), "5233041986427387904");
    // 2026-12-24 12:00:00.5 UTC.
    const Clock::time_point t = Clock::time_point(std::chrono::milliseconds(1798113600500));
    // A tick is 100 ns, so 1798113600500 ms times 10000 gives the second addend. The sum stays
    // below 2^62, so the OR sets the kind bit without touching the ticks.
    EXPECT_EQ(DateTicks::toText(t),
              std::to_string((621355968000000000LL + 17981136005000000LL) | (1LL << 62)));
    const auto back = DateTicks::fromText(DateTicks::toText(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(DateTicks::secondsBetween(*back, t), 0);
}

TEST(DateTicks, ReadsAnyKindButRefusesWhatIsNotADate) {
    // Ticks without kind bits, or the year 1 itself, are still dates.
    const auto plain = DateTicks::fromText("621355968000000000");
    ASSERT_TRUE(plain);
    EXPECT_EQ(DateTicks::secondsBetween(*plain, Clock::time_point(std::chrono::seconds(90))), 90);
    const auto yearOne = DateTicks::fromText(std::to_string(1LL << 62));
    ASSERT_TRUE(yearOne);
    // Year 1 lies 62135596800 seconds before 1970, far beyond INT32_MAX, so the result stops at
    // that limit instead of wrapping.
    EXPECT_EQ(DateTicks::secondsBetween(*yearOne, Clock::time_point{}), INT32_MAX) << "held to 32 bits";
    for (const char* bad : {"", "abc", "12.5", " 5233041986427387904", "5233041986427387904 ", "+1",
                            "99999999999999999999", "9223372036854775807"})
        EXPECT_FALSE(DateTicks::fromText(bad)) << bad;
}

TEST(DateTicks, SecondsAreTruncatedTowardZero) {
    const auto at = [](long ms) { return Clock::time_point(std::chrono::milliseconds(ms)); };
    const auto then = *DateTicks::fromText(DateTicks::toText(at(10'000)));
    EXPECT_EQ(DateTicks::secondsBetween(then, at(13'999)), 3);
    // 6001 - 10000 is -3999 ms, which must give -3; rounding down would give -4.
    EXPECT_EQ(DateTicks::secondsBetween(then, at(6'001)), -3);
    EXPECT_EQ(DateTicks::secondsBetween(then, at(10'999)), 0);
}

} // namespace
