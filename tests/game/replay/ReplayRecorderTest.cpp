/*
 * Flies a whole jump without a window and compares the ghost stored for it with poses noted
 * independently in each frame. The plan's stopAfter callback does the noting while playJump runs;
 * afterwards the best replay is read back from the same fake storage, and each of its samples is
 * looked up among the noted poses.
 */
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/replay/ReplayShelf.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "platform/StorageFake.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The ghost's poses are the flown hero's main body at the moments they say: seconds since the countdown
// began, one every tenth of a second.
TEST(ReplayRecorder, KeepsTheMainBodysPoseEveryTenthOfASecondFromTheCountdown) {
    platform::StorageFake storage;
    // Must be in place before the jump, so that its replay lands in this storage, where the shelf
    // below looks for it.
    testsupport::ScopedServices services({&storage});
    engine::Engine engine(9);
    std::vector<game::PoseSample> seen;
    std::optional<float> countdownAt;
    driver::JumpPlan plan;
    plan.hero = 3;
    // Used as a probe: it returns false in every case, so it does not end the jump.
    plan.stopAfter = [&](engine::Engine& e) {
        const game::RunStage* stage = game::RunStage::find(e);
        const engine::Rigidbody2D* body = stage ? stage->hero() : nullptr;
        if (!body) return false;
        const float now = e.timeState().time;
        // Set once, in the first frame that has the countdown enabled. That same frame is noted
        // below, so the noted times begin at exactly 0.
        if (!countdownAt && stage->countdown && stage->countdown->enabled()) countdownAt = now;
        if (countdownAt) {
            const engine::Vec3 at = body->transform().position();
            seen.push_back({now - *countdownAt, at.x, at.y, body->rotation()});
        }
        return false;
    };
    const game::JumpSummary summary = driver::playJump(engine, plan);
    ASSERT_EQ(summary.end, "rest");

    const std::optional<game::Replay> best = game::ReplayShelf(storage).best(3);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->summary, summary.toJson());
    EXPECT_EQ(best->ghost.distance, summary.distance);
    const std::vector<game::PoseSample>& samples = best->ghost.samples;
    ASSERT_GT(samples.size(), 100u);
    EXPECT_EQ(samples.front().t, 0.0f);
    std::size_t frame = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const game::PoseSample& s = samples[i];
        SCOPED_TRACE(i);
        if (i > 0) {
            // A sample can only fall on a frame, so the gap may be off by one frame of 1/60 s.
            EXPECT_NEAR(s.t - samples[i - 1].t, game::GhostTrack::kSampleInterval, 1.0f / 60.0f);
        }
        while (frame < seen.size() && seen[frame].t < s.t) ++frame;
        // Both lists run forward in time, so `frame` never has to go back. Stopping here keeps the
        // lines below from reading past the end.
        ASSERT_LT(frame, seen.size());
        // Exact equality is meant: samples are whole frames, not values interpolated between two.
        EXPECT_EQ(seen[frame].t, s.t);
        EXPECT_EQ(seen[frame].x, s.x);
        EXPECT_EQ(seen[frame].y, s.y);
        EXPECT_EQ(seen[frame].angle, s.angle);
    }
    EXPECT_GT(samples.back().t, seen.back().t - 0.2f) << "sampled to the end of the jump";
}

} // namespace
