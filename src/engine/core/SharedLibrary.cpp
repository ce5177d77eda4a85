/*
 * Opens a library and looks up names in it, turning each failure into null and keeping a reason
 * for `error`.
 */
#include "engine/core/SharedLibrary.hpp"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) {
    // RTLD_LOCAL keeps its symbols out of everyone else's lookups.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string(soname) + ": cannot be loaded";
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    // Keeps the first reason only; later misses do not replace it.
    if (!found && error_.empty()) error_ = std::string("missing ") + name;
    return found;
}

} // namespace engine
