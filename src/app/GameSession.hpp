#pragma once

#include "engine/display/Display.hpp"

#include <memory>

namespace app {

struct Options;

/// Plays the game as the options say, from the menu or (`--run`) from a jump's countdown: a script, the bot,
/// or a player in `window` (null: headless, drawn offscreen only when a screenshot is asked for). Headless,
/// every finished jump prints its one-line summary on stdout and a progress line goes to stderr every 10 s of
/// wall time. Ends with the script, after `--jumps` jumps, `--frames` frames, a screenshot, or when the game
/// quits; returns the exit code.
/// The window or offscreen surface of the options' size.
engine::DisplayOptions displayOptions(const Options& options, engine::DisplayOptions::Kind kind);

/// Headless play: art nobody sees is laid out but never painted and sounds nobody hears only measure their
/// length; an offscreen surface of the options' size when something is `drawn` (a screenshot), else none.
std::unique_ptr<engine::Display> headlessDisplay(const Options& options, bool drawn);

int playSession(const Options& options, engine::Display* window);

} // namespace app
