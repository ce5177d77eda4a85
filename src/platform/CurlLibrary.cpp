/*
 * Opens libcurl at run time, binds the functions that transfers need and runs its global set-up,
 * keeping one result per soname. Both entry points take the same mutex and go through the same
 * cache, so whichever is called first does the loading. A failed attempt stays in the cache and is
 * reported again, not retried.
 */
#include "platform/CurlLibrary.hpp"

#include "engine/core/SharedLibrary.hpp"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct Loaded {
    std::unique_ptr<engine::SharedLibrary> library;
    CurlLibrary api;
    bool usable = false;
};

std::mutex& loadMutex() {
    static std::mutex m;
    return m;
}

/// Each soname asked for, opened once; never unloaded, as transfers may still hold its code.
Loaded& loadedFor(const std::string& soname) {
    static std::map<std::string, Loaded> all;
    // Map nodes do not move, so the address of `api` that `get` hands out stays good when other
    // sonames are added.
    auto [it, fresh] = all.try_emplace(soname);
    Loaded& l = it->second;
    if (!fresh) return l;
    l.library = std::make_unique<engine::SharedLibrary>(soname.c_str());
    engine::SharedLibrary& lib = *l.library;
    CURLcode (*globalInit)(long) = nullptr;
    const bool bound = lib.bind(globalInit, "curl_global_init") &&
                       lib.bind(l.api.easy_init, "curl_easy_init") &&
                       lib.bind(l.api.easy_setopt, "curl_easy_setopt") &&
                       lib.bind(l.api.easy_perform, "curl_easy_perform") &&
                       lib.bind(l.api.easy_cleanup, "curl_easy_cleanup") &&
                       lib.bind(l.api.easy_strerror, "curl_easy_strerror");
    // Only called once every symbol is bound; the caller's lock keeps two threads from running the
    // set-up at once.
    l.usable = bound && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!l.usable)
        std::fprintf(stderr, "rampflight: downloads off, libcurl unavailable (%s)\n",
                     lib.error().empty() ? "curl_global_init failed" : lib.error().c_str());
    return l;
}

} // namespace

const CurlLibrary* CurlLibrary::get(const char* soname) {
    std::lock_guard lock(loadMutex());
    const Loaded& l = loadedFor(soname);
    return l.usable ? &l.api : nullptr;
}

std::string CurlLibrary::missing(const char* soname) {
    std::lock_guard lock(loadMutex());
    const Loaded& l = loadedFor(soname);
    if (l.usable) return {};
    return l.library->error().empty() ? "curl_global_init failed" : l.library->error();
}

} // namespace platform
