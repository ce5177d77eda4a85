#pragma once

#include <filesystem>

namespace balance {

/// `rampflight --balance N --out DIR`: the bot's jumps of every hero over seeds 1..N, with no powerups and
/// with every powerup at its highest level, each in a child process of this executable with a fresh data
/// folder, `jobs` at once (0: as many as the CPUs this process may use); beside them a fresh profile's first
/// runs through the menus. Writes DIR/report.md, its charts, DIR/jumps.jsonl and DIR/fresh-profile.jsonl.
class BalanceCommand {
public:
    /// Runs through menus from a fresh profile, unless told otherwise.
    static constexpr long kFreshProfileRuns = 100;
    /// The most jumps per hero a report takes: every jump is a task and a line held in memory until the
    /// end, and this many already keeps the machine busy for weeks.
    static constexpr long kMostJumpsPerHero = 100000;

    /// The exit status: 0 done, 1 when a child failed or a file could not be written (said on stderr).
    /// `perHero` is from 1 to `kMostJumpsPerHero`; `freshRuns` is the fresh profile's number of runs; `jobs`
    /// children at once, 0 for one per CPU it may use.
    static int run(long perHero, long freshRuns, const std::filesystem::path& out, unsigned jobs = 0);
};

} // namespace balance
