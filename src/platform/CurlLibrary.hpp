#pragma once

// Only curl's types and constants are used from its header; the functions come from `dlopen`.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <string>

namespace platform {

/// libcurl, loaded the first time a download is asked for, so the many processes that never download
/// (headless jumps, the balancing children, `--help`) never load it and its TLS and protocol libraries.
struct CurlLibrary {
    /// The default soname of Debian's libcurl.
    static constexpr const char* kSoname = "libcurl.so.4";

    /// The library with every function bound and `curl_global_init` done, opened once per soname and kept;
    /// null when it cannot be had, with a one-line notice on stderr the first time. Safe from any thread.
    static const CurlLibrary* get(const char* soname = kSoname);
    /// Why `get` gave null for this soname (empty when it did not).
    static std::string missing(const char* soname = kSoname);

    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
};

} // namespace platform
