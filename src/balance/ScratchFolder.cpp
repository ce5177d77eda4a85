#include "balance/ScratchFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace balance {

namespace {

namespace fs = std::filesystem;

/// A name mkdtemp made from our pattern: the prefix and six letters or digits.
bool scratchName(std::string_view name) {
    const std::string_view prefix = ScratchFolder::kPrefix;
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
    return std::ranges::all_of(name.substr(prefix.size()), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

} // namespace

fs::path ScratchFolder::base() {
    // Every child syncs its profile as a player's would; in a folder that lives in memory those syncs cost
    // nothing, where on a disk they left the CPUs idle for about a fifth of a report.
    const char* chosen = std::getenv("TMPDIR");
    std::error_code ec;
    if ((!chosen || !*chosen) && fs::is_directory(fs::symlink_status(kMemoryFolder, ec)) &&
        ::access(kMemoryFolder, W_OK | X_OK) == 0)
        return kMemoryFolder;
    return fs::temp_directory_path();
}

ScratchFolder::ScratchFolder() {
    const fs::path temp = base();
    sweepStale(temp);
    std::string pattern = (temp / (std::string(kPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
    path_ = pattern;
    lock_.emplace(path_.string());
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

int ScratchFolder::sweepStale(const fs::path& temp) {
    int swept = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp, ec)) {
        std::error_code kind;
        if (!entry.is_directory(kind) || entry.is_symlink(kind) ||
            !scratchName(entry.path().filename().string()))
            continue;
        // Only a folder a report locked: one without a lock file may be in use by a report that takes none.
        if (!fs::is_regular_file(fs::symlink_status(entry.path() / platform::FolderLock::kFileName, kind)))
            continue;
        try {
            // Taken only when no report holds it; one we may not write in is not ours to remove.
            const platform::FolderLock lock(entry.path().string());
            if (!lock.held()) continue;
            fs::remove_all(entry.path(), kind);
            ++swept;
        } catch (const platform::FolderBusy&) {
            // A report running now.
        }
    }
    return swept;
}

} // namespace balance
