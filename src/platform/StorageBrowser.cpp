#include "platform/StorageBrowser.hpp"

#include <emscripten.h>

namespace platform {

namespace {

// Coalesces pushes: at most one runs, and at most one more waits for it. A failed push is told on the
// console; the next change pushes everything again.
EM_JS(void, pushToIndexedDb, (), {
    const state = Module.rampflightSync || (Module.rampflightSync = {running : false, again : false});
    const push = function() {
        state.running = true;
        FS.syncfs(
            false, function(error) {
                if (error) console.warn("rampflight: could not keep the save in IndexedDB: " + error);
                if (state.again) {
                    state.again = false;
                    push();
                } else {
                    state.running = false;
                }
            });
    };
    if (state.running)
        state.again = true;
    else
        push();
});

} // namespace

void StorageBrowser::writeFile(const std::string& path, std::string_view bytes) {
    StorageDesktop::writeFile(path, bytes);
    pushToIndexedDb();
}

std::string StorageBrowser::moveAside(const std::string& path) {
    std::string aside = StorageDesktop::moveAside(path);
    pushToIndexedDb();
    return aside;
}

void StorageBrowser::removeFile(const std::string& path) {
    StorageDesktop::removeFile(path);
    pushToIndexedDb();
}

} // namespace platform
