#include "engine/audio/Mixer.hpp"
#include "support/EnvOverride.hpp"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

// The real SDL path: with the dummy driver the device pulls samples on SDL's audio thread like a sound card.
namespace {

using engine::Mixer;

/// Waits (on the wall clock, generously) for the audio thread to finish a voice.
bool endsWithin(Mixer& m, engine::VoiceId v, std::chrono::seconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (m.isPlaying(v)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(AudioDevice, DummyDriverPullsSamplesSoClipsEnd) {
    const testsupport::EnvOverride driver("SDL_AUDIODRIVER", "dummy");
    auto m = Mixer::createDevice();
    EXPECT_EQ(m->driver(), "dummy");
    EXPECT_FALSE(m->headless());
    EXPECT_FALSE(m->audible()) << "nobody hears the dummy driver";
    EXPECT_FALSE(Mixer::createNull()->audible());
    EXPECT_GT(m->sampleRate(), 0);

    auto clip = engine::AudioClip::fromFloat("blip", m->sampleRate(), 1,
                                             std::vector<float>(m->sampleRate() / 20, 0.5f));
    engine::VoiceParams looping;
    looping.loop = true;
    engine::VoiceId loop = m->play(clip, looping);
    engine::VoiceId once = m->play(clip, {});
    EXPECT_TRUE(endsWithin(*m, once, std::chrono::seconds(10)));
    EXPECT_TRUE(m->isPlaying(loop));
    m->stop(loop);
    EXPECT_FALSE(m->isPlaying(loop));
}

TEST(AudioDevice, UnusableDriverFallsBackToDummy) {
    const testsupport::EnvOverride driver("SDL_AUDIODRIVER", "no-such-driver");
    auto m = Mixer::createDevice();
    EXPECT_EQ(m->driver(), "dummy");
    EXPECT_FALSE(m->headless());
}

/// What the process writes to stderr while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file_);
    }
    std::string text() {
        restore();
        std::string out;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) out += static_cast<char>(c);
        return out;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

TEST(AudioDevice, TheDefaultDeviceSaysAtMostOneLineOfItsOwn) {
    const testsupport::EnvOverride driver("SDL_AUDIODRIVER", nullptr);
    StderrCapture err;
    auto m = Mixer::createDevice();
    const std::string said = err.text();
    // With a sound card nothing; without one our notice alone, not the sound library's lines before it.
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.empty() || said.rfind("audio: ", 0) == 0) << said;
    EXPECT_FALSE(m->headless());
}

TEST(AudioDevice, GameThreadAndAudioThreadShareTheVoicesSafely) {
    const testsupport::EnvOverride driver("SDL_AUDIODRIVER", "dummy");
    auto m = Mixer::createDevice();
    auto clip = engine::AudioClip::fromFloat("tick", m->sampleRate(), 1, std::vector<float>(64, 0.1f));
    // Start, retune and stop voices as fast as the game thread can while SDL mixes; a race would show under
    // the sanitizer build or crash here.
    for (int i = 0; i < 20000; ++i) {
        engine::VoiceId v = m->play(clip, {});
        m->setPitch(v, 1.0f + float(i % 7) * 0.1f);
        if (i % 3 == 0) m->stop(v);
    }
    EXPECT_LE(m->activeVoices(), Mixer::kMaxVoices);
}

} // namespace
