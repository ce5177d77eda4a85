#pragma once

#include "game/replay/Replay.hpp"

#include <optional>
#include <string>

namespace platform {
class Storage;
}

namespace game {

/// The replays kept in the data folder's "replays" folder: the last jumps flown ("last-000042.rfr", at most
/// `kKeptLast`, the oldest dropped) and each hero's best ("best-giraffe.rfr"...). A best that cannot be read
/// is moved aside, not written over.
class ReplayShelf {
public:
    static constexpr int kKeptLast = 10;
    static constexpr const char* kFolder = "replays";

    explicit ReplayShelf(platform::Storage& storage) : storage_(storage) {}

    /// Keeps `replay` as the newest jump and, when it went further than the hero's best, as that best.
    /// Returns the newest's path. Throws `platform::StorageError` when it cannot be written.
    std::string keep(const Replay& replay);
    /// The hero's best jump, when one is kept and can be played.
    std::optional<Replay> best(int hero);

    std::string folder();
    std::string bestPath(int hero);

private:
    platform::Storage& storage_;
};

/// The ghost of the hero's best jump on the shelf of the process's storage; none without one.
std::optional<GhostTrack> bestGhost(int hero);

} // namespace game
