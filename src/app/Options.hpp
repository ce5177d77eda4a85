#pragma once

#include "app/PowerupsOption.hpp"
#include "driver/Script.hpp"
#include "platform/AdNetworkHouse.hpp"
#include "platform/GameServicesDesktop.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Everything the command line can set.
struct Options {
    bool headless = false;
    /// A window without sound: what `headless` means in a web page, which always has its canvas.
    bool silent = false;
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
    bool run = false;      ///< a single-player jump starts at once, without the menus
    /// The parsed `--script`: the run follows it.
    std::optional<std::vector<driver::Step>> script;
    int mode = 0; ///< the mode the bot picks in the menu: 0 single, 1 trial, 2 marathon
    /// Stop after this many finished jumps; none: the bot through the menus stops after one headless.
    std::optional<long> jumps;
    int hero = -1; ///< 0..3, or -1 for the profile's choice
    /// The run's powerup counts in place of the profile's.
    std::optional<PowerupCounts> powerups;
    bool sandbox = false;
    /// The ad network's behaviour; none given: none headless or with the bot (no ad screens to get past),
    /// else ok.
    std::optional<platform::AdsMode> ads;
    /// Whether the game services' sign-in works.
    platform::SignInMode signIn = platform::SignInMode::Ok;
};

} // namespace app
