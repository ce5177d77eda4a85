/*
 * Plays runs one after another in a single data folder by starting the game as a child process,
 * and turns what the children print into one ProfileRun per run. The profile printed before the
 * first run is the baseline, and each later printout is compared with the one before it. Slot ages
 * and the running total build on the previous entry of the result, so the runs can't be reordered
 * or played in parallel.
 */
#include "balance/FreshProfile.hpp"

#include "balance/ChildProcess.hpp"
#include "balance/JumpLine.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace balance {

namespace {

nlohmann::json profileJson(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so the check below catches it together with valid JSON of another kind, such as an
    // array.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) throw std::runtime_error("the printed profile is not JSON: " + text);
    return j;
}

} // namespace

std::array<bool, 3> FreshProfile::slotsMet(const std::string& before, const std::string& after) {
    const nlohmann::json a = profileJson(before);
    const nlohmann::json b = profileJson(after);
    std::array<bool, 3> met{};
    const char* slots[] = {"ch1", "ch2", "ch3"};
    // A profile that lacks one of the slots makes at() throw, so a missing slot is never counted
    // as unchanged.
    for (std::size_t i = 0; i < met.size(); ++i) met[i] = a.at(slots[i]) != b.at(slots[i]);
    return met;
}

int FreshProfile::challengesMet(const std::string& before, const std::string& after) {
    const std::array<bool, 3> met = slotsMet(before, after);
    return static_cast<int>(std::count(met.begin(), met.end(), true));
}

int FreshProfile::cash(const std::string& profile) {
    return profileJson(profile).at("cash").get<int>();
}

std::vector<ProfileRun> FreshProfile::play(int runs, const std::filesystem::path& dataDir,
                                           const std::function<void()>& afterRun) {
    const std::vector<std::string> folder = {"--data-dir", dataDir.string()};
    auto withFolder = [&](std::vector<std::string> args) {
        args.insert(args.end(), folder.begin(), folder.end());
        return args;
    };
    std::string profile =
        ChildProcess::outputOf(withFolder({"--print-profile"}), "printing the fresh profile");
    std::vector<ProfileRun> out;
    for (int k = 1; k <= runs; ++k) {
        const std::string what = "fresh-profile run " + std::to_string(k);
        const std::string played = ChildProcess::outputOf(
            withFolder({"--headless", "--autoplay", "--jumps", "1", "--seed", std::to_string(k)}), what);
        const std::optional<game::JumpSummary> jump = JumpLine::firstIn(played);
        if (!jump) throw std::runtime_error(what + " printed no jump summary");
        const std::string after =
            ChildProcess::outputOf(withFolder({"--print-profile"}), "printing the profile after " + what);
        ProfileRun r;
        r.run = k;
        r.jump = *jump;
        const std::array<bool, 3> slots = slotsMet(profile, after);
        r.met = static_cast<int>(std::count(slots.begin(), slots.end(), true));
        // A slot met in this run goes back to 0, any other is one older than after the previous
        // run. A slot met only in the second of four runs gets the ages 1, 0, 1, 2.
        for (std::size_t i = 0; i < slots.size(); ++i)
            r.slotAge[i] = slots[i] ? 0 : (out.empty() ? 0 : out.back().slotAge[i]) + 1;
        r.metSoFar = (out.empty() ? 0 : out.back().metSoFar) + r.met;
        r.cash = cash(after);
        out.push_back(r);
        // The next run is compared with this printout, so a change is counted in the run that made
        // it and not again later.
        profile = after;
        if (afterRun) afterRun();
    }
    return out;
}

} // namespace balance
