#include "engine/audio/AudioDevice.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/core/QuietStderr.hpp"

#include <cstdio>

namespace engine {

namespace {
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024; // about 23 ms at 44.1 kHz: short enough for a click to feel instant
} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Mixer& mixer, int preferredRate) {
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    bool opened = false;
    {
        QuietStderr quiet;
        device->subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = device->subsystem_ && device->tryOpen(mixer, preferredRate);
    }
    if (opened) return device;

    // No sound card (or no driver at all): the dummy driver keeps a real audio clock without output.
    std::fprintf(stderr, "audio: no sound device (%s); using the dummy driver\n", SDL_GetError());
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0 && device->tryOpen(mixer, preferredRate)) return device;
    std::fprintf(stderr, "audio: the dummy driver failed too (%s); sound is off\n", SDL_GetError());
    return nullptr;
}

bool AudioDevice::tryOpen(Mixer& mixer, int preferredRate) {
    SDL_AudioSpec want{};
    want.freq = preferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; only the rate is taken from the device, so that the mixer
    // resamples once instead of SDL resampling again.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id_ == 0) return false;
    sampleRate_ = have.freq;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "unknown";
    return true;
}

void AudioDevice::resume() {
    SDL_PauseAudioDevice(id_, 0);
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback to return, so the mixer outlives every call into it.
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        SDL_AudioQuit();
    }
}

void SDLCALL AudioDevice::callback(void* mixer, Uint8* stream, int bytes) {
    int frames = bytes / int(sizeof(float) * kChannels);
    static_cast<Mixer*>(mixer)->render(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
