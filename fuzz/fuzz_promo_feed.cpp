// Feeds arbitrary bytes to the promotion feed reader and the stored-time reader: they must fail cleanly,
// never crash, hang or run out of memory, and every number they accept must read back the same.

#include "promo/DateTicks.hpp"
#include "promo/PromoFeed.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::PromoFeed feed = game::PromoFeed::parse(bytes);
    if (feed.parsed()) {
        (void)feed.on();
        const std::size_t count = feed.appCount().value_or(0);
        for (std::size_t i = 0; i < count; ++i) {
            (void)feed.bundleId(i);
            (void)feed.image(i);
            if (auto n = feed.interval(i))
                if (game::PromoFeed::parseInt32(std::to_string(*n)) != n) std::abort();
        }
        if (feed.bundleId(count) || feed.interval(count)) std::abort(); // past the end is missing
    }
    if (auto stored = game::DateTicks::fromText(bytes))
        (void)game::DateTicks::secondsBetween(*stored, std::chrono::system_clock::time_point{});
    return 0;
}
