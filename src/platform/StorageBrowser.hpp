#pragma once

#include "platform/StorageDesktop.hpp"

namespace platform {

/// Storage in a web page: the folder lives in emscripten's file system, whose mount the page loads from
/// IndexedDB before the game starts (web/pre.js). Every change (a write, a move aside, a removal) is pushed
/// back to IndexedDB right after it, so a reload finds what was saved. Pushes run in the browser beside the
/// game; one asked for while another is under way runs when that one ends, so none is lost.
class StorageBrowser : public StorageDesktop {
public:
    using StorageDesktop::StorageDesktop;

    void writeFile(const std::string& path, std::string_view bytes) override;
    std::string moveAside(const std::string& path) override;
    void removeFile(const std::string& path) override;
};

} // namespace platform
