#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A file operation that could not be carried out; the message names the file and the reason.
class StorageError : public std::runtime_error {
public:
    /// "`what` `path`: `reason`", as in "cannot write /d/ZOPH.dat: No space left on device".
    StorageError(const std::string& what, const std::string& path, const std::string& reason)
        : std::runtime_error(what + " " + path + ": " + reason), reason_(reason) {}
    explicit StorageError(const std::string& message) : std::runtime_error(message), reason_(message) {}

    /// Why, without the file: the same for every file a full disk refuses.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

/// Files in the app's persistent data folder. Every operation either does all it says or throws
/// `StorageError` and changes nothing.
class Storage {
public:
    /// No file the game keeps comes near this; anything bigger is refused rather than read into memory.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    virtual ~Storage() = default;

    /// The persistent data folder, without a trailing separator; file paths are this followed by "/name".
    /// The folder is created on first use.
    virtual std::string dataPath() = 0;
    /// Whether anything (file or folder) is at `path`. Throws when that cannot be told (no permission).
    virtual bool exists(const std::string& path) = 0;
    /// The whole file. Throws when it is missing, unreadable or larger than `kMaxFileBytes`.
    virtual std::string readFile(const std::string& path) = 0;
    /// Replaces the file with `bytes` in one step: anyone reading sees the old file or the new one, never a
    /// mix, and a write that fails midway leaves the old file as it was. Bytes over `kMaxFileBytes` are
    /// refused, since they could not be read back.
    virtual void writeFile(const std::string& path, std::string_view bytes) = 0;
    /// Renames `path` to a free name beside it, "<path>.bad-<stamp>", so that damaged data is kept for
    /// recovery instead of being written over. Returns the new path.
    virtual std::string moveAside(const std::string& path) = 0;
    /// The names (not paths) of the regular files right in `folder`, sorted; none when it is missing.
    virtual std::vector<std::string> listFiles(const std::string& folder) = 0;
    /// Removes the file at `path`; a missing file is no error.
    virtual void removeFile(const std::string& path) = 0;
};

} // namespace platform
