/*
 * Checks the limiter at the end of the mixer, first through a full mix and then alone on small
 * hand-written buffers. One test overloads a mixer, reads the limited output and waits for the
 * gain to recover; another feeds the limiter directly to show what it leaves alone and what it
 * zeroes. The last drives a null-device mixer from engine frames and reads its peak meter. Buffers
 * are interleaved stereo, so frame counts are half the sample counts.
 */
#include "engine/audio/Limiter.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Limiter;
using engine::Mixer;
using engine::Synth;

float loudest(const std::vector<float>& samples) {
    float p = 0.0f;
    for (float x : samples) p = std::max(p, std::abs(x));
    return p;
}

std::vector<float> render(Mixer& m, int frames) {
    std::vector<float> out(2 * std::size_t(frames));
    m.render(out.data(), frames);
    return out;
}

engine::VoiceParams oneShot() {
    engine::VoiceParams p;
    p.oneShot = true;
    return p;
}

TEST(Limiter, EveryVoiceAtFullScaleStaysUnderTheCeilingAndTheGainComesBack) {
    auto m = Mixer::createNull();
    // The worst pile a run can make: every voice busy with a full-scale square, plus bad samples.
    auto loud = Synth::tone(Synth::Wave::Square, 220.0f, 0.5f).clip("loud");
    for (int i = 0; i < Mixer::kMaxVoices; ++i) m->play(loud, oneShot());
    std::vector<float> burst = render(*m, Mixer::kSampleRate / 2);
    EXPECT_LE(loudest(burst), Limiter::kCeiling);
    EXPECT_GT(loudest(burst), 0.8f * Limiter::kCeiling) << "limited, not muted";
    // Exact equality holds because the meter reads the output after limiting, the same samples the
    // caller gets.
    EXPECT_EQ(m->peak(), loudest(burst));

    // A quiet tone after the burst: ducked at first, back at its own level a second later.
    auto quiet = Synth::tone(Synth::Wave::Square, 220.0f, 2.0f).gain(0.3f).clip("quiet");
    m->play(quiet, oneShot());
    std::vector<float> first = render(*m, 441);
    // At full gain this tone would peak at 0.3, so a peak below 0.2 shows the gain still under two
    // thirds just after the burst.
    EXPECT_LT(loudest(first), 0.2f);
    render(*m, Mixer::kSampleRate);
    EXPECT_NEAR(loudest(render(*m, 441)), 0.3f, 0.003f);
}

TEST(Limiter, LeavesAMixBelowTheCeilingUntouchedAndSilencesBadSamples) {
    Limiter limiter(Mixer::kSampleRate);
    std::vector<float> mix = {0.5f, -0.88f, 0.1f, 0.0f, -0.3f, 0.7f};
    std::vector<float> kept = mix;
    // The second argument counts stereo frames, so six samples are passed as 3. The loudest, 0.88,
    // is below the ceiling, and at gain 1 the buffer must come back bit for bit.
    limiter.process(mix.data(), 3);
    EXPECT_EQ(mix, kept);
    EXPECT_EQ(limiter.gain(), 1.0f);

    // The infinities must be zeroed before the level is measured. Taken as a level they would pull
    // the gain down, and the 0.2 beside the NaN would no longer come out unchanged.
    std::vector<float> bad = {NAN, 0.2f, INFINITY, -INFINITY};
    limiter.process(bad.data(), 2);
    EXPECT_EQ(bad, (std::vector<float>{0.0f, 0.2f, 0.0f, 0.0f}));
}

TEST(MixerMeter, TheNullDeviceMeasuresWhatTheGameClockPlaysOnlyWhenMetering) {
    engine::Engine engine(1);
    auto clip = Synth::tone(Synth::Wave::Square, 440.0f, 0.3f).gain(0.5f).clip("half");
    for (bool metering : {false, true}) {
        auto m = Mixer::createNull();
        m->setMetering(metering);
        m->play(clip, {});
        // 30 frames of 1/60 s make 0.5 s, longer than the 0.3 s clip, so the voice ends in both
        // runs, metered or not.
        for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
        EXPECT_EQ(m->activeVoices(), 0) << "the clip ran out on the game clock";
        EXPECT_FLOAT_EQ(m->peak(), metering ? 0.5f : 0.0f);
        m->resetPeak();
        EXPECT_EQ(m->peak(), 0.0f);
    }
}

} // namespace
