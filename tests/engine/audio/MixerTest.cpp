/*
 * Plays small hand-made clips on null-device mixers and compares the rendered samples with values
 * worked out by hand. A test starts voices with play, pulls output with render and then looks at
 * samples or at voice ids. Rendering is what moves voices forward here, so the number of frames
 * rendered decides where a clip stands and when its voice ends. The tests cover the sum and its
 * limiting, resampling, voice stealing, stale ids, the current-mixer lookup, and the buses with
 * their hold.
 */
#include "engine/audio/Mixer.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

// Output checks on the null device at a low rate, so one clip frame is one output frame at pitch 1.
namespace {

using engine::AudioClip;
using engine::Mixer;
using engine::VoiceParams;

constexpr int kRate = 1000;

std::shared_ptr<AudioClip> constant(float value, int frames) {
    return AudioClip::fromFloat("constant", kRate, 1, std::vector<float>(frames, value));
}

// Output is interleaved stereo: frame f has its left sample at 2 * f and its right at 2 * f + 1,
// hence two floats per frame.
std::vector<float> render(Mixer& m, int frames) {
    std::vector<float> out(2 * frames);
    m.render(out.data(), frames);
    return out;
}

VoiceParams oneShot(float volume = 1.0f) {
    VoiceParams p;
    p.volume = volume;
    p.oneShot = true;
    return p;
}

TEST(MixerOutput, LayeredVoicesSumAndTheSumIsLimitedBothWays) {
    constexpr float kTop = engine::Limiter::kCeiling;
    struct Case {
        float a, b, volume, master, expected;
    };
    // The last row fixes the order of the stages. 0.8 + 0.8 = 1.6, times 0.25 gives 0.4. With the
    // limiter ahead of the master gain, 1.6 would first be cut to kTop and come out as a quarter
    // of that.
    const Case cases[] = {
        {0.3f, 0.4f, 1.0f, 1.0f, 0.7f},    // plain sum
        {0.8f, 0.8f, 1.0f, 1.0f, kTop},    // limited high
        {-0.8f, -0.8f, 1.0f, 1.0f, -kTop}, // limited low
        {0.8f, 0.8f, 0.5f, 1.0f, 0.8f},    // voice volume before the sum
        {0.8f, 0.8f, 1.0f, 0.25f, 0.4f},   // master gain before the limiter
    };
    for (const Case& c : cases) {
        auto m = Mixer::createNull(kRate);
        m->setMasterVolume(c.master);
        m->play(constant(c.a, 10), oneShot(c.volume));
        m->play(constant(c.b, 10), oneShot(c.volume));
        // Four frames stay inside the ten-frame clips. The limited rows must hold from the first
        // sample on, so the limiter may not need time to react.
        std::vector<float> out = render(*m, 4);
        for (float s : out) EXPECT_FLOAT_EQ(s, c.expected) << c.a << " + " << c.b;
    }
}

TEST(MixerOutput, PitchResamplesWithLinearInterpolation) {
    std::vector<float> ramp;
    for (int i = 0; i < 16; ++i) ramp.push_back(0.05f * float(i));
    struct Case {
        float pitch;
        std::vector<float> expected;
    };
    // Pitch is the step through the clip per output frame. At 0.5 the positions are 0, 0.5, 1 and
    // 1.5, and halfway between 0.0 and 0.05 reads 0.025; at 2 every other ramp value is read.
    const Case cases[] = {
        {1.0f, {0.0f, 0.05f, 0.10f, 0.15f}},
        {0.5f, {0.0f, 0.025f, 0.05f, 0.075f}},
        {2.0f, {0.0f, 0.10f, 0.20f, 0.30f}},
    };
    for (const Case& c : cases) {
        auto m = Mixer::createNull(kRate);
        VoiceParams p;
        p.pitch = c.pitch;
        m->play(AudioClip::fromFloat("ramp", kRate, 1, ramp), p);
        std::vector<float> out = render(*m, 4);
        for (int f = 0; f < 4; ++f) {
            EXPECT_NEAR(out[2 * f], c.expected[f], 1e-6f) << "pitch " << c.pitch << " frame " << f;
            EXPECT_FLOAT_EQ(out[2 * f + 1], out[2 * f]) << "a mono clip plays on both sides";
        }
    }
}

TEST(MixerOutput, ClipAtAnotherRateIsResampledToTheDevice) {
    auto m = Mixer::createNull(kRate);
    // 500 Hz clip on a 1000 Hz device: every clip frame lasts two output frames.
    m->play(AudioClip::fromFloat("half", kRate / 2, 1, {0.0f, 0.2f, 0.4f}), {});
    std::vector<float> out = render(*m, 6);
    // Positions advance by 0.5: 0, 0.5, 1, 1.5, 2, 2.5. The last lies past the final clip frame,
    // with no neighbour to blend towards, so it repeats 0.4 and does not fade to zero.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.4f}; // the last frame holds to the end
    for (int f = 0; f < 6; ++f) EXPECT_NEAR(out[2 * f], expected[f], 1e-6f) << f;
    // Six steps of 0.5 reach 3.0, the clip's length, and the voice must be gone by the end of that
    // same render call.
    EXPECT_EQ(m->activeVoices(), 0);
}

TEST(MixerOutput, StereoClipKeepsItsSidesAndInt16IsScaled) {
    auto m = Mixer::createNull(kRate);
    // Two stereo frames, left then right. Dividing by 32768 gives 16384 -> 0.5 and -8192 -> -0.25.
    const std::int16_t frames[] = {16384, -8192, 16384, -8192};
    m->play(AudioClip::fromInt16("stereo", kRate, 2, frames), {});
    std::vector<float> out = render(*m, 2);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
    EXPECT_FLOAT_EQ(out[2], 0.5f);
}

TEST(MixerOutput, NonLoopingVoiceEndsWithItsClipAndLoopingOneWraps) {
    auto m = Mixer::createNull(kRate);
    engine::VoiceId once = m->play(AudioClip::fromFloat("abc", kRate, 1, {0.1f, 0.2f, 0.3f}), {});
    VoiceParams looping;
    looping.loop = true;
    engine::VoiceId loop = m->play(AudioClip::fromFloat("ab", kRate, 1, {0.0f, 0.5f}), looping);
    std::vector<float> out = render(*m, 5);
    // The three-frame clip gives 0.1, 0.2, 0.3, 0, 0 and the two-frame loop gives 0, 0.5, 0, 0.5,
    // 0; these are their sums. Frame 2 shows the loop returning to its first sample without a gap.
    const float expected[] = {0.1f, 0.7f, 0.3f, 0.5f, 0.0f};
    for (int f = 0; f < 5; ++f) EXPECT_NEAR(out[2 * f], expected[f], 1e-6f) << f;
    EXPECT_FALSE(m->isPlaying(once));
    EXPECT_TRUE(m->isPlaying(loop));
}

TEST(MixerVoices, WhenAllVoicesAreBusyTheOldestOneShotGivesWayAndRegularOnesNever) {
    auto m = Mixer::createNull(kRate);
    // Nothing is rendered in this test, so no voice runs out by itself. A voice disappears through
    // stealing or stop, and the order of the play calls alone decides which is oldest.
    auto clip = constant(0.01f, 100);
    std::vector<engine::VoiceId> regular;
    for (int i = 0; i < Mixer::kMaxVoices - 2; ++i) regular.push_back(m->play(clip, {}));
    engine::VoiceId first = m->play(clip, oneShot());
    engine::VoiceId second = m->play(clip, oneShot());
    EXPECT_EQ(m->activeVoices(), Mixer::kMaxVoices);

    engine::VoiceId third = m->play(clip, oneShot());
    EXPECT_TRUE(third.valid());
    EXPECT_FALSE(m->isPlaying(first)) << "the oldest one-shot made room";
    EXPECT_TRUE(m->isPlaying(second));
    for (engine::VoiceId v : regular) EXPECT_TRUE(m->isPlaying(v));

    // By the same rule the fourth takes the place of the second and the fifth that of the third.
    // That leaves exactly these two as one-shots, and stopping them below frees two slots for
    // regular voices.
    engine::VoiceId fourth = m->play(clip, oneShot());
    engine::VoiceId fifth = m->play(clip, oneShot());
    EXPECT_TRUE(fourth.valid());
    EXPECT_TRUE(fifth.valid());
    EXPECT_EQ(m->activeVoices(), Mixer::kMaxVoices);
    // Only regular voices left to take: a new sound is dropped instead.
    m->stop(fourth);
    m->stop(fifth);
    m->play(clip, {});
    m->play(clip, {});
    // Being a one-shot gives the newcomer no right to a regular voice's slot. The caller learns
    // that the sound was dropped from the invalid id.
    EXPECT_FALSE(m->play(clip, oneShot()).valid());
    EXPECT_FALSE(m->play(clip, {}).valid());
    for (engine::VoiceId v : regular) EXPECT_TRUE(m->isPlaying(v));
}

TEST(MixerVoices, StaleIdsAndBadSettingsAreHarmless) {
    auto m = Mixer::createNull(kRate);
    engine::VoiceId v = m->play(constant(0.5f, 2), {});
    // Four frames run past the two-frame clip, so its voice ends and its slot becomes free for the
    // next play.
    render(*m, 4);
    // The slot is reused; the old id must not reach the new voice.
    engine::VoiceId w = m->play(constant(0.5f, 50), {});
    m->stop(v);
    m->setVolume(v, 0.0f);
    EXPECT_TRUE(m->isPlaying(w));
    // The new voice still sounds at full volume, so neither stop nor setVolume acted through the
    // old id.
    EXPECT_FLOAT_EQ(render(*m, 1)[0], 0.5f);

    m->setPitch(w, std::numeric_limits<float>::quiet_NaN());
    m->setVolume(w, 7.0f);
    EXPECT_FLOAT_EQ(render(*m, 1)[0], 0.5f) << "NaN pitch plays at 1, volume clamps to 1";
    EXPECT_FALSE(m->play(nullptr, {}).valid());
    // Three channels are neither mono nor stereo, so no voice starts. Like the null clip above,
    // this is reported by an invalid id.
    EXPECT_FALSE(m->play(AudioClip::fromFloat("bad", kRate, 3, {1, 2, 3}), {}).valid());
}

TEST(MixerDevice, CurrentIsTheNewestLiveMixer) {
    // Holds as long as no mixer from an earlier test is still alive, since the current mixer is
    // shared by the whole process. A test that kept one would break this line.
    EXPECT_EQ(Mixer::current(), nullptr);
    auto a = Mixer::createNull();
    {
        auto b = Mixer::createNull();
        EXPECT_EQ(Mixer::current(), b.get());
        EXPECT_NE(a->serial(), b->serial());
    }
    EXPECT_EQ(Mixer::current(), a.get());
    auto c = Mixer::createNull();
    // The older mixer goes first. Its removal must leave the newer one current, so the mixers
    // cannot be tracked as a plain stack that drops its top.
    a.reset(); // out of order
    EXPECT_EQ(Mixer::current(), c.get());
    c.reset();
    EXPECT_EQ(Mixer::current(), nullptr);
    // With no mixer alive, current() is null, while active() still gives a mixer to call, one with
    // the null driver.
    EXPECT_EQ(Mixer::active().driver(), "null");
}

} // namespace

namespace {

TEST(MixerBuses, EachBusHasItsOwnVolumeOnTopOfTheVoicesOwn) {
    auto m = Mixer::createNull(kRate);
    VoiceParams effect = oneShot(0.5f);
    VoiceParams music;
    music.bus = engine::Bus::Music;
    music.loop = true;
    m->play(constant(0.2f, 100), effect);
    m->play(constant(0.4f, 100), music);
    m->setBusVolume(engine::Bus::Effects, 0.5f);
    m->setBusVolume(engine::Bus::Music, 0.25f);
    // The effect gives 0.2 * 0.5 * 0.5 = 0.05 and the music 0.4 * 0.25 = 0.1, so 0.15 in total,
    // well below the limiter's ceiling.
    EXPECT_NEAR(render(*m, 1)[0], 0.2f * 0.5f * 0.5f + 0.4f * 0.25f, 1e-6f);
    m->setBusVolume(engine::Bus::Music, 7.0f); // clamped
    EXPECT_FLOAT_EQ(m->busVolume(engine::Bus::Music), 1.0f);
    // A NaN bus volume falls back to silence, unlike a NaN pitch, which falls back to normal
    // speed.
    m->setBusVolume(engine::Bus::Effects, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(m->busVolume(engine::Bus::Effects), 0.0f);
}

TEST(MixerBuses, HeldEffectsWaitWhereTheyWereWhileMusicAndNewSoundsPlay) {
    auto m = Mixer::createNull(kRate);
    // A ramp, so the position it resumes at shows in the sample.
    std::vector<float> ramp(100);
    for (int i = 0; i < 100; ++i) ramp[static_cast<std::size_t>(i)] = 0.001f * static_cast<float>(i);
    const engine::VoiceId effect = m->play(AudioClip::fromFloat("ramp", kRate, 1, ramp), {});
    VoiceParams music;
    music.bus = engine::Bus::Music;
    const engine::VoiceId tune = m->play(constant(0.1f, 1000), music);
    // Ten frames play ramp positions 0 to 9, so the effect is held with position 10 as the next to
    // sound.
    render(*m, 10);
    m->holdEffects(true);
    EXPECT_NEAR(render(*m, 1)[0], 0.1f, 1e-6f) << "only the music sounds";
    // The hold applies to effects already playing when it was set. One started afterwards sounds
    // at once: 0.1 of music plus 0.3.
    const engine::VoiceId click = m->play(constant(0.3f, 5), oneShot());
    EXPECT_NEAR(render(*m, 1)[0], 0.4f, 1e-6f) << "a click while held plays";
    // Long enough to end the five-frame click, and also the effect, which has 90 frames left, if
    // it were still moving. The music needs 513 of its 1000 frames for the whole test.
    render(*m, 500);
    EXPECT_TRUE(m->isPlaying(effect)) << "held, not ended";
    EXPECT_FALSE(m->isPlaying(click));
    m->holdEffects(false);
    EXPECT_NEAR(render(*m, 1)[0], 0.010f + 0.1f, 1e-6f) << "it carries on from frame 10";
    EXPECT_TRUE(m->isPlaying(tune));
}

} // namespace
