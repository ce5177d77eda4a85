/*
 * Checks how HitSounds grades the change of speed between frames: more than 2 is light, more than
 * 6 is hard, speeding up counts too, and a quiet frame gives none.
 */
#include "game/run/HitSounds.hpp"

#include <gtest/gtest.h>

namespace {

using game::HitSounds;
using Hit = HitSounds::Hit;

TEST(HitSounds, TheChangeOfSpeedSinceTheLastFrameTellsTheHit) {
    const struct {
        float from;
        float to;
        bool quiet;
        Hit hit;
    } cases[] = {
        {10.0f, 8.5f, false, Hit::None},  {10.0f, 8.0f, false, Hit::None}, {10.0f, 7.9f, false, Hit::Light},
        {10.0f, 4.0f, false, Hit::Light}, {10.0f, 3.9f, false, Hit::Hard}, {3.0f, 10.0f, false, Hit::Hard},
        {10.0f, 0.0f, true, Hit::None},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + " -> " + std::to_string(k.to));
        HitSounds sounds;
        sounds.restartFrom(k.from);
        EXPECT_EQ(sounds.heard(k.to, k.quiet), k.hit);
    }
}

// The quiet frame swallows the drop from 20 to 0 but still stores 0, so the jump to 7 is measured
// from there.
TEST(HitSounds, EveryFrameMovesTheComparisonOnEvenWhenQuiet) {
    HitSounds sounds;
    sounds.restartFrom(20.0f);
    EXPECT_EQ(sounds.heard(0.0f, true), Hit::None);
    EXPECT_EQ(sounds.heard(0.0f, false), Hit::None) << "the quiet frame's speed is the one compared";
    EXPECT_EQ(sounds.heard(7.0f, false), Hit::Hard);
}

} // namespace
