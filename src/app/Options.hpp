#pragma once

#include <cstdint>
#include <string>

namespace app {

/// Everything the command line can set.
struct Options {
    bool headless = false;
    long frames = -1; ///< stop after this many frames; -1 runs until the game ends or the window closes
    std::uint64_t seed = 1;
};

} // namespace app
