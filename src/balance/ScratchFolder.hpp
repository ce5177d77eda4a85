#pragma once

#include "platform/FolderLock.hpp"

#include <filesystem>
#include <optional>

namespace balance {

/// A private folder under the system's temporary folder for the children's data folders, locked while the
/// report runs and removed at its end. A report that was killed outright leaves its folder behind, unlocked:
/// the next report removes such folders before it makes its own.
class ScratchFolder {
public:
    static constexpr const char* kPrefix = "rampflight-balance-";

    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

    /// Removes the scratch folders in `temp` that a report locked and none holds now; returns how many.
    static int sweepStale(const std::filesystem::path& temp);

private:
    std::filesystem::path path_;
    std::optional<platform::FolderLock> lock_;
};

} // namespace balance
