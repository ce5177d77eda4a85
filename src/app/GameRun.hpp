#pragma once

namespace app {

struct Options;

/// Runs the game: a window where one can open (at the menu, or with `--run` or `--autoplay` a jump at once
/// and after it the next), else headless with the bot; with `--headless`, one jump and its one-line JSON
/// summary, or with only `--screenshot` a picture of the menu.
int runGame(const Options& options);

} // namespace app
