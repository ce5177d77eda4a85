#pragma once

#include "platform/Storage.hpp"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <set>

namespace platform {

/// Storage in a real folder: `$XDG_DATA_HOME/rampflight`, else `~/.local/share/rampflight`, or any folder the
/// caller names (`--data-dir`, tests in a temporary folder).
///
/// Writes go to a temporary file in the same folder, which is flushed to disk and then renamed over the
/// target, and the folder itself is synced so that the rename survives a power cut. A symbolic link in the
/// target's place is not replaced. Reads never block: a path that is not a regular file (a FIFO, a device)
/// is refused before anything waits on it.
///
/// Failures still throw `StorageError` to the caller, who carries on; besides that each failure (reading or
/// saving a file, and why) is told once on the notice stream with the file's path, so a full disk or a
/// read-only folder is not lost in silence, and `writesFailed` remembers that something was not kept.
class StorageDesktop : public Storage {
public:
    using EnvLookup = std::function<const char*(const char*)>;

    /// Copies of one damaged file that `moveAside` keeps; older ones are removed.
    static constexpr std::size_t kKeptAside = 3;

    /// `notices` (stderr in the game) must outlive this.
    explicit StorageDesktop(std::filesystem::path folder, std::ostream& notices);
    explicit StorageDesktop(std::filesystem::path folder);

    /// The folder the game uses when none is given, from the environment (`EnvLookup` stands in for getenv).
    static std::filesystem::path defaultFolder(const EnvLookup& env);
    static std::filesystem::path defaultFolder();

    std::string dataPath() override;
    bool exists(const std::string& path) override;
    std::string readFile(const std::string& path) override;
    void writeFile(const std::string& path, std::string_view bytes) override;
    std::string moveAside(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& folder) override;
    void removeFile(const std::string& path) override;

    /// Whether a write or a move aside has failed since this was made: data the game meant to keep is lost.
    bool writesFailed() const { return writesFailed_; }

    /// Removes the temporary files that interrupted writes left in the data folder and the folders right in
    /// it, such as the replays ("<name>.tmp-XXXXXX"); links are not followed.
    /// Only for the process that holds the folder's lock: another one's temporary file may be in use.
    void sweepTemporaries();

private:
    void tell(const char* doing, const std::string& path, const StorageError& error);
    void pruneAside(const std::string& path);

    std::string path_;
    std::ostream& notices_;
    std::set<std::string> told_;
    bool folderReady_ = false;
    bool writesFailed_ = false;
};

/// Writes a file outside the data folder (a screenshot, a chart, an icon) as the game's own files are
/// written: whole or not at all, never through a symbolic link in its place. False, with the reason in
/// `error`, when it cannot be written; a full disk is such a failure, never an empty file.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

} // namespace platform
