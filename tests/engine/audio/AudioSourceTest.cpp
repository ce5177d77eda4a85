/*
 * Checks when an audio source counts as playing, how many voices it holds, and how pitch, volume,
 * looping and its own end act on them. No sound device is involved: the tests advance the engine
 * frame by frame and look at the source, or at the voice count of a null mixer. The fixture
 * creates that mixer before its source plays, and the source finds it without being handed it. The
 * last test has no mixer and expects the same timing from the game clock alone.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/core/Engine.hpp"

#include <cmath>
#include <gtest/gtest.h>

// Audio sources on the null device and with no mixer at all: play state follows the game clock.
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Mixer;

constexpr float kFrame = 1.0f / 60.0f;

// Silence is enough, because these tests watch play state and voices. The sample count, seconds
// times rate, is what sets the length.
std::shared_ptr<AudioClip> silentClip(float seconds) {
    return AudioClip::fromFloat("clip", Mixer::kSampleRate, 1,
                                std::vector<float>(std::size_t(seconds * Mixer::kSampleRate), 0.0f));
}

struct SourceFixture : ::testing::Test {
    engine::Engine engine{1};
    // Declared after the engine and therefore destroyed before it, so the source in the fixture
    // regularly outlives its mixer.
    std::unique_ptr<Mixer> mixer = Mixer::createNull();
    AudioSource* source = nullptr;

    void SetUp() override {
        engine::GameObject& obj = engine.createObject("speaker");
        source = &obj.addComponent<AudioSource>();
        engine.frame(kFrame);
    }
    void run(float seconds) {
        // Rounds to the nearest frame count, since the division can land just under a whole number
        // and a plain cast would then lose a frame. For example, 0.25 s is 15 frames.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) engine.frame(kFrame);
    }
    /// Seconds of game time until the regular playback stops (or `limit`).
    float secondsUntilStopped(float limit) {
        // Without the limit, a source that never stops would hang the test. If the limit is
        // reached, the result is about that limit and fails the caller's comparison.
        float t = 0.0f;
        while (source->isPlaying() && t < limit) {
            engine.frame(kFrame);
            t += kFrame;
        }
        return t;
    }
};

TEST_F(SourceFixture, NonLoopingClipStopsAfterItsLengthDividedByPitch) {
    struct Case {
        float length, pitch, expected;
    };
    const Case cases[] = {{0.5f, 1.0f, 0.5f}, {0.5f, 2.0f, 0.25f}, {0.3f, 0.5f, 0.6f}, {1.0f, 1.5f, 0.6667f}};
    for (const Case& c : cases) {
        source->clip = silentClip(c.length);
        source->pitch = c.pitch;
        source->play();
        // A stop is seen only at a frame boundary, so the time may be off by one frame; the extra
        // hundredth covers rounding in the summed floats. A clip of 0.3 s at pitch 0.5 should take
        // 0.6 s.
        EXPECT_NEAR(secondsUntilStopped(5.0f), c.expected, 1.01f * kFrame)
            << "length " << c.length << " pitch " << c.pitch;
    }
}

TEST_F(SourceFixture, LoopingClipPlaysUntilStopped) {
    source->clip = silentClip(0.2f);
    source->loop = true;
    source->play();
    run(3.0f);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // Switching the loop off mid-play lets the current pass finish.
    source->play();
    run(0.5f);
    source->loop = false;
    // The voice may be anywhere in its 0.2 s pass, so only an upper bound can be given.
    EXPECT_LT(secondsUntilStopped(5.0f), 0.2f + kFrame);
}

TEST_F(SourceFixture, PlayRestartsFromTheBeginning) {
    source->clip = silentClip(0.5f);
    source->play();
    run(0.4f);
    source->play();
    // A full 0.5 s again. Had the second play been ignored, only about 0.1 s would remain.
    EXPECT_NEAR(secondsUntilStopped(5.0f), 0.5f, 1.01f * kFrame);
    EXPECT_EQ(mixer->activeVoices(), 0) << "the first playback was replaced, not layered";
}

TEST_F(SourceFixture, PitchChangeReachesThePlayingVoiceAtOnce) {
    source->clip = silentClip(1.0f);
    source->play();
    run(0.25f);
    // 0.75 s of clip left, now at double speed.
    source->pitch = 2.0f;
    EXPECT_NEAR(secondsUntilStopped(5.0f), 0.375f, 1.01f * kFrame);
}

TEST_F(SourceFixture, OneShotsLayerAndAreNeitherStoppedNorReported) {
    source->clip = silentClip(0.2f);
    source->loop = true;
    source->play();
    source->playOneShot(silentClip(1.0f));
    source->playOneShot(silentClip(1.0f));
    EXPECT_EQ(mixer->activeVoices(), 3);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->activeVoices(), 2) << "stop leaves one-shots alone";

    source->playOneShot(silentClip(0.1f));
    EXPECT_FALSE(source->isPlaying()) << "one-shots do not count as playing";
    // The 0.1 s one-shot has ended by now and the two of 1 s are halfway through. The next 0.6 s
    // takes them past their end.
    run(0.5f);
    EXPECT_EQ(mixer->activeVoices(), 2);
    run(0.6f);
    EXPECT_EQ(mixer->activeVoices(), 0);
}

TEST_F(SourceFixture, VolumeChangeReachesTheVoiceInTheSameFrame) {
    // Constant samples of 1 make the rendered value equal the volume, wherever in the clip the
    // voice stands after a frame.
    source->clip = AudioClip::fromFloat("one", Mixer::kSampleRate, 1, std::vector<float>(4410, 1.0f));
    source->play();
    source->volume = 0.25f;
    engine.frame(kFrame); // the source's late update hands the new volume over
    float out[2];
    mixer->render(out, 1);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
}

TEST_F(SourceFixture, DisablingOrDestroyingTheSourceSilencesAllItsVoices) {
    source->clip = silentClip(1.0f);
    source->play();
    source->playOneShot(silentClip(1.0f));
    source->setEnabled(false);
    EXPECT_EQ(mixer->activeVoices(), 0);
    EXPECT_FALSE(source->isPlaying());

    source->setEnabled(true);
    source->play();
    source->playOneShot(silentClip(1.0f));
    engine.destroy(source->gameObject());
    // The count is read only after a frame, so the test does not require silence the moment
    // destroy returns.
    engine.frame(kFrame);
    EXPECT_EQ(mixer->activeVoices(), 0);
}

TEST_F(SourceFixture, VoiceOfAMixerThatIsGoneReadsAsStopped) {
    source->clip = silentClip(1.0f);
    source->play();
    // The source still holds a voice from the mixer that has just gone. Asking for its state must
    // give false and not reach into the destroyed mixer.
    mixer.reset();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceWithoutMixer, TracksPlayStateOnTheGameClock) {
    // The test depends on there being no current mixer, so one left over from elsewhere stops it
    // here instead of quietly changing what is tested.
    ASSERT_EQ(Mixer::current(), nullptr);
    engine::Engine engine(1);
    auto& source = engine.createObject("speaker").addComponent<AudioSource>();
    engine.frame(kFrame);
    source.clip = silentClip(0.5f);
    source.play();
    float t = 0.0f;
    while (source.isPlaying() && t < 5.0f) {
        engine.frame(kFrame);
        t += kFrame;
    }
    EXPECT_NEAR(t, 0.5f, 1.01f * kFrame);
    source.clip = nullptr;
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "no clip, nothing plays";
}

} // namespace
