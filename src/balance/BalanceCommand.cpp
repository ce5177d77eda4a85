/*
 * Plays the bot's jumps in many child processes, gathers what they print and turns it into the
 * report. The tasks share `results` and `lines`, which have their full size before the first task
 * runs; a jump task writes only the elements of its own set and index, so these need no lock, and
 * the progress count is atomic. The output files are made from memory after runAll has returned,
 * and a std::exception that reaches the catch in run becomes exit status 1.
 */
#include "balance/BalanceCommand.hpp"

#include "balance/BalanceResults.hpp"
#include "balance/ChildProcess.hpp"
#include "balance/FreshProfile.hpp"
#include "balance/JumpLine.hpp"
#include "balance/ParallelRunner.hpp"
#include "balance/ProgressLine.hpp"
#include "balance/ReportCharts.hpp"
#include "balance/ReportWriter.hpp"
#include "balance/ScratchFolder.hpp"
#include "balance/StopOnSignal.hpp"
#include "balance/UsableCpus.hpp"
#include "game/tables/HeroTraits.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace balance {

namespace {

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because buffered text may reach the disk only now: a full disk would
    // otherwise go unnoticed.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

/// Every jump's own summary line, led by the key of its powerup set.
std::string jumpLines(const std::vector<JumpSet>& sets, const std::vector<std::vector<std::string>>& lines) {
    std::string text;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        for (const std::string& line : lines[s]) {
            nlohmann::ordered_json j;
            j["set"] = sets[s].key;
            // Parsed into an ordered object, so the keys follow `set` in the order the child
            // printed them. Text that is not JSON throws, which ends the report with status 1.
            const nlohmann::ordered_json summary = nlohmann::ordered_json::parse(line);
            for (const auto& [key, value] : summary.items()) j[key] = value;
            text += j.dump() + '\n';
        }
    }
    return text;
}

// One JSON object for each run. The jump is parsed back from its own text so that it nests as an
// object and not as a quoted string.
std::string freshProfileLines(const std::vector<ProfileRun>& runs) {
    std::string text;
    for (const ProfileRun& r : runs) {
        nlohmann::ordered_json j;
        j["run"] = r.run;
        j["met"] = r.met;
        j["metSoFar"] = r.metSoFar;
        j["cash"] = r.cash;
        j["slotAge"] = r.slotAge;
        j["jump"] = nlohmann::ordered_json::parse(r.jump.toJson());
        text += j.dump() + '\n';
    }
    return text;
}

} // namespace

int BalanceCommand::run(long perHero, long freshRuns, const std::filesystem::path& out, unsigned jobs) {
    std::error_code error;
    // This form reports through `error` and does not throw, since the try block starts later. A
    // folder that already exists is no error.
    std::filesystem::create_directories(out, error);
    if (error || !std::filesystem::is_directory(out)) {
        std::fprintf(stderr, "rampflight: --out: cannot make the folder %s: %s\n", out.c_str(),
                     error ? error.message().c_str() : "something else is there");
        return 1;
    }
    try {
        // Declared before `stop`, which is given its path: locals are destroyed in reverse order,
        // so the folder outlives the signal handling.
        ScratchFolder scratch;
        // Before any worker thread starts, so that a signal reaches only this.
        const StopOnSignal stop(scratch.path());
        BalanceResults results;
        results.perHero = perHero;
        results.sets = {{"none", "no powerups", {}, {}},
                        {"max", "every powerup at its highest level", game::kPowerupMaxLevel, {}}};
        const auto perSet = static_cast<std::size_t>(perHero) * game::kHeroCount;
        std::vector<std::vector<std::string>> lines(results.sets.size(), std::vector<std::string>(perSet));
        std::atomic<long> done{0};
        // The fresh profile's runs go one after the other: they are the longest task, so they start first.
        std::vector<ParallelRunner::Task> tasks = {[&] {
            results.freshProfile = FreshProfile::play(static_cast<int>(freshRuns),
                                                      scratch.path() / "fresh-profile", [&] { ++done; });
        }};
        for (std::size_t s = 0; s < results.sets.size(); ++s) {
            // Sized here and not grown by the tasks: a push_back from several threads would race
            // and move elements others are writing.
            results.sets[s].jumps.resize(perSet);
            for (std::size_t i = 0; i < perSet; ++i) {
                // `s` and `i` are copied because the loops have moved on by the time the task
                // runs.
                tasks.push_back([&, s, i] {
                    JumpSet& set = results.sets[s];
                    // Index i counts seeds within heroes: with perHero 100, i = 205 is hero 205 /
                    // 100 = 2 and seed 205 % 100 + 1 = 6.
                    const std::string hero = std::to_string(i / static_cast<std::size_t>(perHero));
                    const std::string seed = std::to_string(i % static_cast<std::size_t>(perHero) + 1);
                    // Set, hero and seed together make the name unique, as in `max-2-6`, so
                    // children running at once do not share a data folder.
                    const std::filesystem::path folder = scratch.path() / (set.key + "-" + hero + "-" + seed);
                    const std::string what =
                        "the jump of hero " + hero + " with seed " + seed + ", " + set.title;
                    const std::string printed = ChildProcess::outputOf(
                        {"--headless", "--run", "--autoplay", "--hero", hero, "--seed", seed, "--powerups",
                         powerupsArgument(set.powerups), "--data-dir", folder.string()},
                        what);
                    const std::optional<game::JumpSummary> jump = JumpLine::firstIn(printed, &lines[s][i]);
                    if (!jump) throw std::runtime_error(what + " printed no jump summary");
                    set.jumps[i] = *jump;
                    // Removed as soon as the jump is read, so that the scratch folder does not
                    // grow with the number of jumps. A failure here costs only space, not the
                    // result.
                    std::error_code ignored;
                    std::filesystem::remove_all(folder, ignored);
                    ++done;
                });
            }
        }
        // The total is in the units of `done`: one for each jump of both sets, plus the fresh
        // profile's runs.
        ProgressLine progress(static_cast<long>(perSet * results.sets.size()) + freshRuns);
        ParallelRunner(jobs > 0 ? jobs : usableCpus()).runAll(tasks, [&] { progress.show(done); });
        progress.finish(done);

        writeFile(out / "jumps.jsonl", jumpLines(results.sets, lines));
        writeFile(out / "fresh-profile.jsonl", freshProfileLines(results.freshProfile));
        ReportCharts::paint(results, out);
        writeFile(out / "report.md", ReportWriter::markdown(results));
        std::fprintf(stderr, "balance: wrote %s\n", (out / "report.md").c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rampflight: --balance: %s\n", e.what());
        return 1;
    }
}

} // namespace balance
