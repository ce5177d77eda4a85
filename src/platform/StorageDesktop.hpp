#pragma once

#include "platform/Storage.hpp"

#include <filesystem>
#include <functional>

namespace platform {

/// Storage in a real folder: `$XDG_DATA_HOME/rampflight`, else `~/.local/share/rampflight`, or any folder the
/// caller names (`--data-dir`, tests in a temporary folder).
///
/// Writes go to a temporary file in the same folder, which is flushed to disk and then renamed over the
/// target, and the folder itself is synced so that the rename survives a power cut.
class StorageDesktop : public Storage {
public:
    using EnvLookup = std::function<const char*(const char*)>;

    explicit StorageDesktop(std::filesystem::path folder);

    /// The folder the game uses when none is given, from the environment (`EnvLookup` stands in for getenv).
    static std::filesystem::path defaultFolder(const EnvLookup& env);
    static std::filesystem::path defaultFolder();

    std::string dataPath() override;
    bool exists(const std::string& path) override;
    std::string readFile(const std::string& path) override;
    void writeFile(const std::string& path, std::string_view bytes) override;
    std::string moveAside(const std::string& path) override;

private:
    std::string path_;
    bool folderReady_ = false;
};

} // namespace platform
