// What the audio thread pays per device buffer with every voice busy (pitch off 1, so every frame
// interpolates), and what a headless frame pays to keep the null device on the game clock.
#include "engine/audio/Mixer.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

void startAllVoices(engine::Mixer& m) {
    auto clip = engine::Synth::noise(engine::Synth::Noise::Brown, 2.0f, 1).clip("rumble");
    for (int i = 0; i < engine::Mixer::kMaxVoices; ++i) {
        engine::VoiceParams p;
        p.loop = true;
        p.pitch = 0.9f + 0.01f * float(i);
        p.volume = 0.03f;
        m.play(clip, p);
    }
}

void BM_MixerRenderBuffer(benchmark::State& state) {
    auto m = engine::Mixer::createNull();
    startAllVoices(*m);
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        m->render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRenderBuffer);

void BM_NullDeviceFrame(benchmark::State& state) {
    engine::Engine engine(1);
    auto m = engine::Mixer::createNull();
    startAllVoices(*m);
    for (auto _ : state) {
        engine.frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(m->activeVoices());
    }
}
BENCHMARK(BM_NullDeviceFrame);

} // namespace
