#pragma once

namespace app {

struct Options;

/// Runs the game: a window at the menu where one can open, else headless with the bot through the menus;
/// `--headless --run` without a script or `--jumps` keeps to one jump from its countdown and its one-line
/// JSON summary.
int runGame(const Options& options);

} // namespace app
