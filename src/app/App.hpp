#pragma once

namespace app {

/// Parses the command line and runs the game (window or headless). Returns the process exit code.
int run(int argc, char** argv);

} // namespace app
