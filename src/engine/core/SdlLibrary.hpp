#pragma once

namespace engine {

class SharedLibrary;

/// SDL2 itself, opened the first time the game calls any SDL function: the executable does not link it, so
/// processes that open no window, play no sound and draw nothing (headless jumps, `--help`, the balancing
/// children) never map it and the fifty libraries it pulls in (X11, Wayland, PulseAudio, ALSA, ...).
/// SdlLibrary.cpp defines every SDL function the game calls, each forwarding to the loaded library.
struct SdlLibrary {
    /// Null when it cannot be loaded, said once on stderr; every SDL call then fails as SDL reports failure
    /// (no window, no sound device, no surface), so the game goes on headless and silent.
    static const SdlLibrary* get();
    bool bind(SharedLibrary& library);

    /// The named SDL function, or null when the library or the function is missing (said once for each).
    /// `self` is the game's own forwarder of that name, never the answer.
    static void* function(const char* name, void* self);

    SharedLibrary* library = nullptr;
};

} // namespace engine
