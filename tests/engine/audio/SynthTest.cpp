/*
 * Checks the sound generator by measuring its samples: length, peak, upward zero crossings as
 * pitch, and the mean step between neighbouring samples as roughness. Sounds come from tone,
 * sweep, noise or silence, are shaped by chained calls such as envelope, mix and makeLoop, and
 * become an audio clip through clip. The last part repeats some chains with sample generation
 * switched off, a setting shared by the whole class, and expects the same lengths without samples.
 */
#include "engine/audio/Synth.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Adsr;
using engine::Synth;

/// Sign changes from negative to positive: one per period of a clean tone.
int upwardCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Each comparison adds 0 or 1. The first sample has no predecessor, so a tone that begins by
    // rising from zero is counted one short; the pitch test allows a difference of 1 for this.
    for (std::size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return n;
}

// Average absolute change from one sample to the next, which grows with high-frequency content.
// The sum is divided by the number of gaps, so at least two samples are needed.
float meanStep(const std::vector<float>& s) {
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
    return float(sum / double(s.size() - 1));
}

TEST(Synth, GeneratorsHaveTheirLengthPeakAndPitch) {
    struct Case {
        const char* name;
        Synth sound;
        float peakAtLeast;
        int periods; // upward crossings in one second, -1 to skip
    };
    // The seven rows last one second, so crossings per second equal the frequency in hertz. The
    // saw and the noises use -1: they are checked for length and peak but not for pitch.
    const Case cases[] = {
        {"sine", Synth::tone(Synth::Wave::Sine, 440, 1.0f), 0.999f, 440},
        {"square", Synth::tone(Synth::Wave::Square, 220, 1.0f), 1.0f, 220},
        {"triangle", Synth::tone(Synth::Wave::Triangle, 330, 1.0f), 0.99f, 330},
        {"saw", Synth::tone(Synth::Wave::Saw, 110, 1.0f), 0.99f, -1},
        {"white", Synth::noise(Synth::Noise::White, 1.0f, 7), 0.9f, -1},
        {"brown", Synth::noise(Synth::Noise::Brown, 1.0f, 7), 0.89f, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.sound.samples().size(), std::size_t(Synth::kSampleRate)) << c.name;
        EXPECT_GE(c.sound.peak(), c.peakAtLeast) << c.name;
        EXPECT_LE(c.sound.peak(), 1.0f) << c.name;
        if (c.periods > 0) {
            EXPECT_NEAR(upwardCrossings(c.sound.samples(), 0, c.sound.samples().size()), c.periods, 1)
                << c.name;
        }
    }
    EXPECT_NEAR(Synth::silence(0.25f).length(), 0.25f, 1e-4f);
    // A negative duration gives an empty sound; turned straight into a sample count it would ask
    // for a huge buffer.
    EXPECT_TRUE(Synth::tone(Synth::Wave::Sine, 440, -1.0f).samples().empty());
}

TEST(Synth, SweepGlidesFromItsFirstToItsLastFrequency) {
    Synth s = Synth::sweep(Synth::Wave::Sine, 200, 1600, 1.0f);
    const auto& x = s.samples();
    std::size_t tenth = x.size() / 10;
    // About 200 Hz at the start and 1600 Hz at the end, so 10x as many periods in the last tenth as the
    // first.
    int first = upwardCrossings(x, 0, tenth);
    int last = upwardCrossings(x, x.size() - tenth, x.size());
    // The glide covers equal ratios in equal times. After a tenth of the sweep it is at 200 *
    // 8^0.1, about 246 Hz, so the average is near 223 Hz and 0.1 s holds about 22 periods. A
    // straight-line glide would average 270 Hz and give 27, outside the tolerance.
    EXPECT_NEAR(first, 22, 3);
    EXPECT_NEAR(last, 150, 10);
}

TEST(Synth, NoiseIsSeededAndBrownIsDeeperThanWhite) {
    auto a = Synth::noise(Synth::Noise::White, 0.1f, 42).samples();
    // Equal sample for sample: the seed alone decides the noise, whatever was generated before.
    EXPECT_EQ(a, Synth::noise(Synth::Noise::White, 0.1f, 42).samples());
    EXPECT_NE(a, Synth::noise(Synth::Noise::White, 0.1f, 43).samples());
    auto brown = Synth::noise(Synth::Noise::Brown, 0.1f, 42).samples();
    EXPECT_LT(meanStep(brown) * 10.0f, meanStep(a)) << "brown noise moves slowly from sample to sample";
    // A low-pass filter removes the fast changes, so the mean step of the same white noise must
    // drop to less than a fifth.
    EXPECT_LT(meanStep(Synth::noise(Synth::Noise::White, 0.1f, 42).lowPass(500).samples()),
              meanStep(a) / 5.0f);
    EXPECT_GT(meanStep(Synth::noise(Synth::Noise::Brown, 0.1f, 42).highPass(2000).samples()), 0.0f);
}

TEST(Synth, EnvelopeStartsAndEndsSilentAndHoldsTheSustainLevel) {
    // The four values are attack time, decay time, sustain level and release time. The release is
    // counted back from the end: it starts at 1.0 - 0.2 = 0.8 s, so at 0.9 s the level is half of
    // 0.5.
    Synth s = Synth::tone(Synth::Wave::Square, 100, 1.0f).envelope({0.1f, 0.1f, 0.5f, 0.2f});
    const auto& x = s.samples();
    // A square wave has magnitude 1, so the absolute value of a sample is the envelope itself at
    // that time.
    auto at = [&](float t) { return std::abs(x[std::size_t(t * Synth::kSampleRate)]); };
    EXPECT_EQ(x.front(), 0.0f);
    EXPECT_EQ(x.back(), 0.0f);
    EXPECT_NEAR(at(0.05f), 0.5f, 0.01f);  // half way up the attack
    EXPECT_NEAR(at(0.1f), 1.0f, 0.01f);   // top of the attack
    EXPECT_NEAR(at(0.15f), 0.75f, 0.01f); // half way down the decay
    EXPECT_NEAR(at(0.5f), 0.5f, 0.01f);   // sustain
    EXPECT_NEAR(at(0.9f), 0.25f, 0.01f);  // half way through the release
    // A release longer than the sound still ends on zero without ever rising.
    Synth shortOne = Synth::tone(Synth::Wave::Square, 100, 0.05f).envelope({0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(shortOne.samples().back(), 0.0f);
    EXPECT_LE(shortOne.peak(), 1.0f);
}

TEST(Synth, MixLayersAtAnOffsetAndAppendConcatenates) {
    Synth base =
        Synth::silence(0.1f).mix(Synth::tone(Synth::Wave::Square, 50, 0.1f).gain(0.25f), 0.05f, 2.0f);
    EXPECT_NEAR(base.length(), 0.15f, 1e-4f) << "grows to fit what runs past the end";
    EXPECT_EQ(base.samples()[100], 0.0f);
    // One sample past the offset, because the conversion to an index cuts off the fraction and
    // could land just before the tone begins.
    EXPECT_FLOAT_EQ(base.samples()[std::size_t(0.05f * Synth::kSampleRate) + 1], 0.5f);

    Synth joined = Synth::tone(Synth::Wave::Square, 50, 0.1f).append(Synth::silence(0.2f));
    // Adding 0.5 before the conversion rounds to the nearest sample; plain truncation could miss
    // the joined length by one.
    EXPECT_EQ(joined.samples().size(), std::size_t(0.3f * Synth::kSampleRate + 0.5f));
    EXPECT_EQ(joined.samples().back(), 0.0f);

    // The base keeps its own rate: 0.1 s at 22050 Hz is 2205 samples. Adding the default-rate tone
    // sample by sample would stretch it instead.
    Synth lowRate = Synth::silence(0.1f, 22050).mix(Synth::tone(Synth::Wave::Square, 50, 0.1f));
    EXPECT_EQ(lowRate.samples().size(), 2205u) << "another rate is resampled, keeping the duration";
}

TEST(Synth, LoopSeamIsAsSmoothAsTheRest) {
    Synth loop = Synth::noise(Synth::Noise::Brown, 1.0f, 3).makeLoop(0.1f);
    const auto& x = loop.samples();
    // Making the loop uses up the 0.1 s it is given, so one second of noise becomes 0.9 s.
    EXPECT_NEAR(loop.length(), 0.9f, 1e-3f);
    // On playback the last sample is followed by the first, so this step is the one a listener
    // would hear as a click. It is judged against the average step of the same noise.
    float seam = std::abs(x.front() - x.back());
    EXPECT_LT(seam, 4.0f * meanStep(x));
}

TEST(Synth, ClipIsClampedAndKeepsRateAndName) {
    auto clip = Synth::tone(Synth::Wave::Square, 100, 0.1f).gain(3.0f).clip("loud");
    EXPECT_EQ(clip->name(), "loud");
    EXPECT_EQ(clip->sampleRate(), Synth::kSampleRate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-4f);
    // Three times full scale must be cut to 1 in the clip. ASSERT stops at the first bad sample,
    // where EXPECT would report thousands.
    for (float s : clip->samples()) ASSERT_LE(std::abs(s), 1.0f);
}

} // namespace

namespace {

/// Sounds made while samples are not wanted, restored when it ends.
struct MeasuringOnly {
    MeasuringOnly() { engine::Synth::setSamplesWanted(false); }
    // Sets the shared switch to true, not to its earlier value, so two of these must not be
    // nested: the end of the inner one would bring samples back for the outer.
    ~MeasuringOnly() { engine::Synth::setSamplesWanted(true); }
};

/// Chains that grow, shrink and resample a sound: a run nobody hears must see the same lengths.
std::vector<Synth> lengthChains() {
    std::vector<Synth> out;
    Synth bell = Synth::tone(Synth::Wave::Sine, 880.0f, 0.4f);
    // These calls change the sound in place, so bell holds the result although the returned value
    // is dropped. Its 0.4 s grow to 0.2 + 0.5 = 0.7 s.
    bell.mix(Synth::tone(Synth::Wave::Sine, 1320.0f, 0.5f), 0.2f, 0.5f).envelope({}).normalize(0.8f);
    out.push_back(bell);
    Synth loop = Synth::noise(Synth::Noise::Brown, 1.0f, 3);
    // Grows from 1.0 to 1.2 s with the sweep, then loses 0.3 s to the loop, leaving 0.9 s.
    loop.lowPass(400.0f).mix(Synth::sweep(Synth::Wave::Saw, 60.0f, 90.0f, 1.2f)).makeLoop(0.3f);
    out.push_back(loop);
    Synth jingle = Synth::silence(0.1f);
    // 0.1 + 0.2 + 0.05 = 0.35 s. The middle part has half as many samples per second as a 44100 Hz
    // sound, so it must count by duration and not by samples.
    jingle.append(Synth::tone(Synth::Wave::Square, 440.0f, 0.2f, 22050)).append(Synth::silence(0.05f));
    out.push_back(jingle);
    return out;
}

TEST(Synth, SoundsNobodyHearsKeepTheirLengthWithoutSamples) {
    const std::vector<Synth> heard = lengthChains();
    std::vector<Synth> measured;
    {
        MeasuringOnly quiet;
        measured = lengthChains();
    }
    ASSERT_EQ(heard.size(), measured.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(measured[i].samples().empty());
        // Compared exactly, because both runs must round to the same whole number of samples at
        // every step of the chain.
        EXPECT_EQ(measured[i].length(), heard[i].length());
        auto loud = heard[i].clip("loud");
        auto quiet = measured[i].clip("quiet");
        EXPECT_EQ(quiet->frameCount(), loud->frameCount());
        // A clip without samples still has a frame count, and a read from its middle gives
        // silence.
        EXPECT_EQ(quiet->sample(quiet->frameCount() / 2, 1), 0.0f);
    }
}

} // namespace
