#pragma once

#include <SDL.h>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// An open SDL audio output that pulls stereo float frames from a mixer on SDL's audio thread.
class AudioDevice {
public:
    /// Opens the default output (32-bit float stereo, the device's own rate); with no usable sound card,
    /// restarts SDL audio on the `dummy` driver and tries again. Null when even that fails. The device starts
    /// paused: `resume` once the mixer is ready for the callback.
    static std::unique_ptr<AudioDevice> open(Mixer& mixer, int preferredRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void resume();
    int sampleRate() const { return sampleRate_; }
    const std::string& driver() const { return driver_; }

private:
    AudioDevice() = default;
    bool tryOpen(Mixer& mixer, int preferredRate);
    static void SDLCALL callback(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID id_ = 0;
    int sampleRate_ = 0;
    std::string driver_;
    bool subsystem_ = false; // started through SDL_InitSubSystem (else SDL_AudioInit)
};

} // namespace engine
