#pragma once

#include "platform/FolderLock.hpp"

#include <filesystem>
#include <optional>

namespace balance {

/// A private folder for the children's data folders, under `base()`, locked while the report runs and
/// removed at its end. A report that was killed outright leaves its folder behind, unlocked:
/// the next report removes such folders before it makes its own.
class ScratchFolder {
public:
    static constexpr const char* kPrefix = "rampflight-balance-";
    /// Where the folder goes when TMPDIR names none: memory, if the system has it for us.
    static constexpr const char* kMemoryFolder = "/dev/shm";

    /// TMPDIR when it is set; otherwise `kMemoryFolder` when it is a folder we may write in, else the
    /// system's temporary folder.
    static std::filesystem::path base();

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
