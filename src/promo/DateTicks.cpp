/*
 * Converts between clock times and the stored decimal text, and measures the age of a stored time.
 */
#include "promo/DateTicks.hpp"

#include <charconv>
#include <limits>

namespace game {

namespace {

// Bit 62 marks UTC; the mask below it keeps the ticks.
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;
constexpr std::int64_t kTickMask = kUtcKind - 1;

} // namespace

// 1970-01-01 00:00 gives 621355968000000000 ticks and, with the mark, "5233041986427387904".
std::string DateTicks::toText(TimePoint t) {
    const std::int64_t ticks =
        std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kUnixEpochTicks;
    return std::to_string(ticks | kUtcKind);
}

std::optional<DateTicks::Stored> DateTicks::fromText(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    // Drops the two kind bits unchecked, so "0" reads as the start of year 1.
    const std::int64_t ticks = value & kTickMask;
    if (ticks > kMaxTicks) return std::nullopt;
    return Stored(Ticks(ticks - kUnixEpochTicks));
}

// Subtracts in ticks because nanoseconds would overflow for early dates. A gap of 1.5 s gives 1,
// and -0.5 s gives 0.
std::int32_t DateTicks::secondsBetween(Stored then, TimePoint now) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::time_point_cast<Ticks>(now) - then)
            .count();
    constexpr auto lo = std::numeric_limits<std::int32_t>::min(),
                   hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds < lo ? lo : seconds > hi ? hi : seconds);
}

} // namespace game
