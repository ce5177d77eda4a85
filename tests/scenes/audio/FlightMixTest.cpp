// Whole bot jumps through the null mixer with metering on, so the mix is heard as a sound card would.
#include "driver/JumpSession.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Limiter.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "game/ObjectNames.hpp"
#include "game/tables/HeroTraits.hpp"
#include "profile/UserData.hpp"
#include "ui/flight/FlightAudio.hpp"

#include <gtest/gtest.h>

namespace {

/// What the motion sounds did over one jump.
struct Heard {
    game::JumpSummary jump;
    float peak = 0.0f;
    bool wind = false;
    bool slide = false;
    /// Frames after the first second in which any voice sounded.
    int framesWithSound = 0;
};

// Flies one hero through a whole jump and returns what was heard. The null mixer is created before
// the jump, metered, and outlives it, so the peak read at the end covers every frame of the
// flight. The plan's callback only samples the scene as it goes and never asks for a stop.
Heard fly(int hero, std::uint64_t seed, bool muted) {
    engine::Engine engine(seed);
    auto mixer = engine::Mixer::createNull();
    mixer->setMetering(true);
    Heard h;
    driver::JumpPlan plan;
    plan.hero = hero;
    plan.stopAfter = [&](engine::Engine& e) {
        // The switch goes on before the countdown's first beep has been heard out.
        if (muted && game::UserData::Instance) game::UserData::Instance->mute = 1;
        // The sounds object is looked up afresh on each call, and a call that finds none leaves
        // both flags as they were.
        engine::GameObject* sm = e.findWithTag(game::tags::kSounds);
        auto* motion = sm ? sm->getComponentInChildren<game::FlightAudio>() : nullptr;
        if (motion) {
            // Sticky flags: one sample with the loop playing is enough, however briefly the hero
            // was on the ramp or in the air.
            h.wind = h.wind || motion->wind->isPlaying();
            h.slide = h.slide || motion->slide->isPlaying();
        }
        // The first second is left out so that a beep begun before the mute took hold is not
        // counted against a muted run.
        if (e.timeState().time > 1.0f && mixer->activeVoices() > 0) ++h.framesWithSound;
        return false;
    };
    h.jump = driver::playJump(engine, plan);
    h.peak = mixer->peak();
    return h;
}

class FlightMix : public testing::TestWithParam<int> {};

TEST_P(FlightMix, AWholeJumpStaysBelowFullScaleWithWindAndSlide) {
    Heard h = fly(GetParam(), 171, false);
    // Checked first and fatally, because the peak and the flags only mean something for a jump
    // that came to rest.
    ASSERT_EQ(h.jump.end, "rest") << h.jump.toJson();
    RecordProperty("peak", std::to_string(h.peak));
    EXPECT_LE(h.peak, engine::Limiter::kCeiling) << h.jump.toJson();
    EXPECT_GT(h.peak, 0.3f) << "the jump was heard at all";
    EXPECT_TRUE(h.slide) << "the ramp slide played";
    EXPECT_TRUE(h.wind) << "the wind played";
}

INSTANTIATE_TEST_SUITE_P(Heroes, FlightMix, testing::Range(0, game::kHeroCount));

TEST(FlightMixMuted, AMutedProfileHearsNothingOfAWholeJump) {
    Heard h = fly(2, 171, true);
    ASSERT_EQ(h.jump.end, "rest");
    // Keeps the silence below from passing merely because nothing happened that could make a
    // sound.
    EXPECT_GT(h.jump.hits, 0) << "landings happened, so a thud would have played";
    EXPECT_FALSE(h.wind);
    EXPECT_FALSE(h.slide);
    EXPECT_EQ(h.framesWithSound, 0);
}

TEST(FlightAudioLevels, FollowTheSpeedWhereTheHeroIs) {
    using game::FlightAudio;
    // Faster is never quieter nor lower, and each loop only sounds where it belongs.
    FlightAudio::Levels last = FlightAudio::levels(0.0f, false);
    EXPECT_EQ(last.wind, 0.0f);
    EXPECT_EQ(FlightAudio::levels(0.0f, true).slide, 0.0f) << "standing on the deck";
    float lastSlide = 0.0f;
    // Each speed is compared with the one before, starting from the levels at 0, so a dip anywhere
    // up to 80 fails at its own speed.
    for (float speed = 1.0f; speed <= 80.0f; speed += 1.0f) {
        FlightAudio::Levels air = FlightAudio::levels(speed, false);
        FlightAudio::Levels ramp = FlightAudio::levels(speed, true);
        EXPECT_EQ(air.slide, 0.0f) << speed;
        EXPECT_EQ(ramp.wind, 0.0f) << speed;
        EXPECT_GE(air.wind, last.wind) << speed;
        EXPECT_GE(air.thrustPitch, last.thrustPitch) << speed;
        EXPECT_GE(ramp.slide, lastSlide) << speed;
        last = air;
        lastSlide = ramp.slide;
    }
    EXPECT_GT(last.wind, 0.4f) << "a fast flight roars";
    EXPECT_GT(FlightAudio::levels(20.0f, true).slide, 0.3f);

    EXPECT_EQ(FlightAudio::thudVolume(0.5f), 0.0f) << "a touch is no thud";
    EXPECT_LT(FlightAudio::thudVolume(5.0f), FlightAudio::thudVolume(20.0f));
    // Exact equality at ten times the speed means the cap is already reached at 30.
    EXPECT_EQ(FlightAudio::thudVolume(30.0f), FlightAudio::thudVolume(300.0f)) << "capped";
}

} // namespace
