#pragma once

#include <string>

namespace app {

struct Options;

/// `--replay FILE`: plays a recorded jump back, in a window or headless (with `--headless`, or when no
/// display opens), on a scratch copy of the profile it was flown with, so nothing of the player's data is
/// read or changed. Prints the jump's summary line. Returns 0 when it is the recorded one, 1 when the
/// replay went another way (said on stderr), 2 when the file is refused (why, on stderr).
int replayFile(const Options& options, const std::string& file);

} // namespace app
