#pragma once

namespace app {

struct Options;

/// Runs the game: a window where one can open (the jump starts at once, any key or click after it starts the
/// next), else headless with the bot; with `--headless`, one jump and its one-line JSON summary.
int runGame(const Options& options);

} // namespace app
