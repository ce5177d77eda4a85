#pragma once

#include "app/PowerupsOption.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// Everything the command line can set.
struct Options {
    bool headless = false;
    /// Stop after this many frames; none: run until the game ends or the window closes.
    std::optional<long> frames;
    std::uint64_t seed = 1;
    std::string screenshot; ///< PNG written at `at` seconds of game time; the run ends after it
    float at = 0.0f;
    int width = 1280; ///< window or offscreen surface size
    int height = 720;
    bool sizeGiven = false; ///< else a window opens at the size it last had
    std::string dataDir;    ///< save file and preferences; empty: the default data folder
    bool printProfile = false;
    bool printServices = false;
    bool autoplay = false; ///< the bot plays
    /// Start a single-player jump at once instead of opening the menu.
    bool run = false;
    int hero = -1; ///< 0..3, or -1 for the profile's choice
    /// The run's powerup counts in place of the profile's.
    std::optional<PowerupCounts> powerups;
    bool sandbox = false;
};

} // namespace app
