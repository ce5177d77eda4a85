#pragma once

#include "engine/core/Object.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

[[noreturn]] inline void nullRefFault() {
    std::fputs("engine: a null Ref was dereferenced\n", stderr);
    std::abort();
}

/// Weak reference to an object or component. Reads as null once the target is destroyed, including when its
/// scene is unloaded. Keep these in fields; raw pointers must not outlive the current frame.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
    Ref(T& target) : handle_(target.handle()) {}

    T* get() const { return static_cast<T*>(Registry::resolve(handle_)); }
    T* operator->() const {
        T* p = get();
        if (!p) nullRefFault();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_ = {}; }

private:
    Handle handle_;
};

} // namespace engine
