/*
 * Stores finished jumps as files and reads the best one back. keep encodes the replay once, writes
 * the bytes to a new numbered file and, if the jump beats the stored best, writes them to the
 * hero's best file too. The next number comes from the file names already in the folder, so there
 * is no separate index. best turns a failed read into an empty result, which bestGhost passes on.
 */
#include "game/replay/ReplayShelf.hpp"

#include "game/replay/ReplayFile.hpp"
#include "game/tables/HeroTraits.hpp"
#include "platform/Services.hpp"
#include "platform/Storage.hpp"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

constexpr std::string_view kLastPrefix = "last-";
constexpr std::string_view kSuffix = ".rfr";

/// The number of a "last-NNNNNN.rfr" name, or -1 for any other name.
long lastNumber(const std::string& name) {
    // The length test leaves at least one character between prefix and suffix, so "last-.rfr"
    // gives -1.
    if (name.size() <= kLastPrefix.size() + kSuffix.size() || !name.starts_with(kLastPrefix) ||
        !name.ends_with(kSuffix))
        return -1;
    const std::string digits =
        name.substr(kLastPrefix.size(), name.size() - kLastPrefix.size() - kSuffix.size());
    // Nine digits fit even a 32-bit long, so std::stol below cannot overflow.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stol(digits);
}

} // namespace

std::string ReplayShelf::folder() {
    return storage_.dataPath() + "/" + kFolder;
}

std::string ReplayShelf::bestPath(int hero) {
    return folder() + "/best-" + heroTraits(hero).name + std::string(kSuffix);
}

std::string ReplayShelf::keep(const Replay& replay) {
    const std::string bytes = ReplayFile::encode(replay);
    std::vector<long> numbers;
    for (const std::string& name : storage_.listFiles(folder()))
        if (const long n = lastNumber(name); n >= 0) numbers.push_back(n);
    // Listing order does not matter after this: the highest number is at the back, the oldest at
    // the front.
    std::ranges::sort(numbers);
    const long next = numbers.empty() ? 1 : numbers.back() + 1;
    char name[32];
    std::snprintf(name, sizeof name, "/last-%06ld.rfr", next);
    const std::string newest = folder() + name;
    storage_.writeFile(newest, bytes);
    // The oldest go once the newest is safely written.
    const std::size_t keptBefore = kKeptLast - 1;
    // With 12 older files and 9 to stay beside the new one, i runs from 0 to 2 and the three
    // lowest numbers go.
    for (std::size_t i = 0; i + keptBefore < numbers.size(); ++i) {
        std::snprintf(name, sizeof name, "/last-%06ld.rfr", numbers[i]);
        storage_.removeFile(folder() + name);
    }

    const std::string bestFile = bestPath(replay.hero);
    if (storage_.exists(bestFile)) {
        std::optional<Replay> old;
        try {
            old = ReplayFile::decode(storage_.readFile(bestFile));
        } catch (const ReplayError&) {
            // old stays empty here, so the new jump becomes the best whatever its distance.
            storage_.moveAside(bestFile);
        }
        // A tie leaves the earlier best in place.
        if (old && old->ghost.distance >= replay.ghost.distance) return newest;
    }
    storage_.writeFile(bestFile, bytes);
    return newest;
}

std::optional<Replay> ReplayShelf::best(int hero) {
    try {
        const std::string path = bestPath(hero);
        if (!storage_.exists(path)) return std::nullopt;
        return ReplayFile::decode(storage_.readFile(path));
    } catch (const std::exception&) {
        // A best that cannot be read shows no ghost; the next better jump sets it aside.
        return std::nullopt;
    }
}

std::optional<GhostTrack> bestGhost(int hero) {
    platform::Storage* storage = platform::services().storage;
    if (!storage) return std::nullopt;
    std::optional<Replay> best = ReplayShelf(*storage).best(hero);
    if (!best) return std::nullopt;
    return std::move(best->ghost);
}

} // namespace game
