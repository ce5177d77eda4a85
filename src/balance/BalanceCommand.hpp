#pragma once

#include <filesystem>

namespace balance {

/// `rampflight --balance N --out DIR`: the bot's jumps of every hero over seeds 1..N, with no powerups and
/// with every powerup at its highest level, each in a child process of this executable with a fresh data
/// folder, as many at once as the machine has hardware threads; beside them a fresh profile's first runs
/// through the menus. Writes DIR/report.md, its charts, DIR/jumps.jsonl and DIR/fresh-profile.jsonl.
class BalanceCommand {
public:
    /// Runs through menus from a fresh profile, unless told otherwise.
    static constexpr long kFreshProfileRuns = 50;

    /// The exit status: 0 done, 1 when a child failed or a file could not be written (said on stderr).
    /// `freshRuns` is the fresh profile's number of runs.
    static int run(long perHero, long freshRuns, const std::filesystem::path& out);
};

} // namespace balance
