/*
 * Checks the step that next() returns for the first two frames and, against the steady clock, that
 * the second one waits.
 */
#include "app/FrameClock.hpp"

#include <chrono>
#include <gtest/gtest.h>

namespace {

TEST(FrameClock, TheFirstFrameGoesAtOnceAndTheNextKeepsTheRate) {
    app::FrameClock clock;
    const float shortest = std::chrono::duration<float>(app::FrameClock::kShortest).count();
    // Taken before the first call, so the measured span includes the whole wait of the second.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FLOAT_EQ(clock.next(), shortest);
    const float second = clock.next();
    EXPECT_GE(second, shortest);
    EXPECT_GE(std::chrono::steady_clock::now() - before, app::FrameClock::kShortest)
        << "the second frame waits for the rate";
}

} // namespace
