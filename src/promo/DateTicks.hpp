#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The stored form of a moment: the decimal text of a 64-bit date value whose two highest bits are 01 (UTC)
/// and whose low 62 bits count 100-nanosecond ticks since 0001-01-01 00:00:00.
class DateTicks {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    /// 100-nanosecond ticks: the clock's own nanoseconds cannot reach the year 1.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    using Stored = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static std::string toText(TimePoint t);
    /// None when the text is not a decimal 64-bit integer or its ticks lie past the year 9999.
    static std::optional<Stored> fromText(std::string_view text);
    /// Whole seconds from `then` to `now`, truncated toward zero and held to the 32-bit signed range.
    static std::int32_t secondsBetween(Stored then, TimePoint now);

    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    /// Ticks at the end of 9999-12-31.
    static constexpr std::int64_t kMaxTicks = 3155378975999999999LL;
};

} // namespace game
