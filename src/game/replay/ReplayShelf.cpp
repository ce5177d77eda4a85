#include "game/replay/ReplayShelf.hpp"

#include "game/replay/ReplayFile.hpp"
#include "game/tables/HeroTraits.hpp"
#include "platform/Services.hpp"
#include "platform/Storage.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kLastPrefix = "last-";
constexpr std::string_view kSuffix = ".rfr";

/// The number of a "last-NNNNNN.rfr" name (any count of digits whose number fits a long), or -1 for any
/// other name.
long lastNumber(const std::string& name) {
    if (name.size() <= kLastPrefix.size() + kSuffix.size() || !name.starts_with(kLastPrefix) ||
        !name.ends_with(kSuffix))
        return -1;
    const std::string_view digits =
        std::string_view(name).substr(kLastPrefix.size(), name.size() - kLastPrefix.size() - kSuffix.size());
    long n = -1;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.front() < '0' || digits.front() > '9' || error != std::errc() ||
        stop != digits.data() + digits.size())
        return -1;
    return n;
}

/// A kept jump: its number, and its name as it is on disk (the number may have more digits or zeros).
struct LastJump {
    long number;
    std::string name;
};

} // namespace

std::string ReplayShelf::folder() {
    return storage_.dataPath() + "/" + kFolder;
}

std::string ReplayShelf::bestPath(int hero) {
    return folder() + "/best-" + heroTraits(hero).name + std::string(kSuffix);
}

std::string ReplayShelf::keep(const Replay& replay) {
    const std::string bytes = ReplayFile::encode(replay);
    std::vector<LastJump> kept;
    for (const std::string& name : storage_.listFiles(folder()))
        if (const long n = lastNumber(name); n >= 0) kept.push_back({n, name});
    std::sort(kept.begin(), kept.end(),
              [](const LastJump& a, const LastJump& b) { return a.number < b.number; });
    // No number follows the largest: such a name is none the shelf wrote, so it is set aside, not counted.
    while (!kept.empty() && kept.back().number == std::numeric_limits<long>::max()) {
        storage_.moveAside(folder() + "/" + kept.back().name);
        kept.pop_back();
    }
    char name[40];
    std::snprintf(name, sizeof name, "/last-%06ld.rfr", kept.empty() ? 1 : kept.back().number + 1);
    const std::string newest = folder() + name;
    storage_.writeFile(newest, bytes);
    // The oldest go once the newest is safely written.
    const std::size_t keptBefore = kKeptLast - 1;
    for (std::size_t i = 0; i + keptBefore < kept.size(); ++i)
        storage_.removeFile(folder() + "/" + kept[i].name);

    const std::string bestFile = bestPath(replay.hero);
    if (storage_.exists(bestFile)) {
        std::optional<Replay> old;
        try {
            old = ReplayFile::decode(storage_.readFile(bestFile));
        } catch (const ReplayError&) {
            storage_.moveAside(bestFile);
        } catch (const platform::StorageError&) {
            // Not a file that can be read (a folder, a FIFO): kept aside like a damaged one.
            storage_.moveAside(bestFile);
        }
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
