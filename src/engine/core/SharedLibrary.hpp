#pragma once

#include <cstdio>
#include <string>

namespace engine {

/// A shared library opened on first need with `dlopen`, so a process that never needs it never pays for
/// loading it and its dependencies. Stays loaded until the process ends.
class SharedLibrary {
public:
    /// Opens `soname` (a file name the dynamic loader resolves, never a path from outside input).
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    /// Why the library or a symbol could not be had; empty while all is well.
    const std::string& error() const { return error_; }

    /// Sets `fn` to the named symbol; false (and `error` says which) when it is missing.
    template <class Fn> bool bind(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(symbol(name));
        return fn != nullptr;
    }

    /// A table of the library's functions (a `T` whose `bool bind(SharedLibrary&)` binds them all), loaded
    /// the first time it is asked for and kept; null when the library or a function is missing, said once
    /// on stderr as "rampflight: `without`, `soname` unavailable (why)". Safe from any thread.
    template <class T> static const T* once(const char* soname, const char* without) {
        static const T* table = [&]() -> const T* {
            static SharedLibrary library(soname);
            static T functions;
            if (functions.bind(library)) return &functions;
            std::fprintf(stderr, "rampflight: %s, %s unavailable (%s)\n", without, soname,
                         library.error().c_str());
            return nullptr;
        }();
        return table;
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

} // namespace engine
