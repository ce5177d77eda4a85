#pragma once

#include <memory>

namespace app {

/// The end of the process. A finished session's engine, window and sound device are left to the operating
/// system, which frees memory, closes the window and the sound stream at once; taking them apart piece by
/// piece only made the player wait. Everything the game keeps is written as it happens, so nothing waits for
/// a destructor.
class ProcessExit {
public:
    /// Keeps `thing` alive until the process ends, never destroyed.
    template <class T> static void leave(std::unique_ptr<T> thing) { static_cast<void>(thing.release()); }
    /// Flushes the standard streams and ends the process with `status`, running no destructors.
    [[noreturn]] static void now(int status);
};

} // namespace app
