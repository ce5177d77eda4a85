/*
 * Keeps stored files in one map keyed by full path, which a test can fill or inspect directly
 * through the public members. Calls that change the map check their failure conditions first, so a
 * thrown StorageError leaves it untouched. The counters advance only when a write or a move aside
 * succeeds.
 */
#pragma once

#include "platform/Storage.hpp"

#include <map>
#include <string>
#include <vector>

namespace platform {

/// Test storage in memory: a map from path to contents under the folder "/data". Switches make reads or
/// writes fail the way a full or broken disk would, leaving the stored files as they were.
class StorageFake : public Storage {
public:
    std::string dataPath() override { return "/data"; }
    bool exists(const std::string& path) override { return files.count(path) > 0; }
    std::string readFile(const std::string& path) override {
        if (failReads) throw StorageError("cannot read " + path + ": Input/output error");
        auto it = files.find(path);
        if (it == files.end()) throw StorageError("cannot open " + path + ": No such file or directory");
        return it->second;
    }
    void writeFile(const std::string& path, std::string_view bytes) override {
        if (failWrites) throw StorageError("cannot write " + path + ": No space left on device");
        if (bytes.size() > kMaxFileBytes) throw StorageError("cannot write " + path + ": file too large");
        files[path] = std::string(bytes);
        ++writes;
    }
    // One counter numbers the moves for the whole storage, not per path: "/data/a" moved first
    // becomes "/data/a.bad-1", and "/data/b" moved next becomes "/data/b.bad-2". A missing path
    // throws.
    std::string moveAside(const std::string& path) override {
        auto it = files.find(path);
        if (failWrites || it == files.end()) throw StorageError("cannot move aside " + path);
        std::string target = path + ".bad-" + std::to_string(++asideCount);
        files[target] = std::move(it->second);
        files.erase(path);
        return target;
    }

    // Gives bare names of direct children in the map's sorted order. With "/data/r/x" stored,
    // "/data" skips it because the rest, "r/x", holds a slash, while "/data/r" gives "x".
    std::vector<std::string> listFiles(const std::string& folder) override {
        if (failReads) throw StorageError("cannot list " + folder + ": Input/output error");
        std::vector<std::string> names;
        const std::string prefix = folder + "/";
        for (const auto& [path, bytes] : files) {
            if (path.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string rest = path.substr(prefix.size());
            if (rest.find('/') == std::string::npos) names.push_back(rest);
        }
        return names;
    }
    // A path that is not stored is no error.
    void removeFile(const std::string& path) override {
        if (failWrites) throw StorageError("cannot remove " + path + ": Read-only file system");
        files.erase(path);
    }

    std::map<std::string, std::string> files;
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;
    int asideCount = 0;
};

} // namespace platform
