#pragma once

#include "engine/core/Ref.hpp"

#include <algorithm>
#include <vector>

namespace engine {

/// The slot behind a "current instance" singleton (`static CurrentInstance<T> Instance;`): a weak reference,
/// so it reads as null the moment its holder is destroyed, a scene unload included, with no teardown code.
/// `claim` keeps the first live copy (later copies of a kept-across-loads object see it taken); `take` lets
/// the newest copy win.
template <class T> class CurrentInstance {
public:
    /// Takes the slot if it is free; true when `candidate` holds it afterwards.
    bool claim(T& candidate) {
        if (!ref_) ref_ = candidate;
        return ref_.get() == &candidate;
    }
    /// Takes the slot whoever held it; null empties it.
    void take(T* candidate) { ref_ = candidate; }
    /// Frees the slot if `holder` has it.
    void release(const T& holder) {
        if (ref_.get() == &holder) ref_.reset();
    }
    void reset() { ref_.reset(); }

    T* get() const { return ref_.get(); }
    T* operator->() const { return ref_.operator->(); }
    T& operator*() const { return *ref_; }
    explicit operator bool() const { return static_cast<bool>(ref_); }
    operator Ref<T>() const { return ref_; }

private:
    Ref<T> ref_;
};

/// The same idea for objects that are not behind weak handles (engines, mixers): each one registers while it
/// lives, they may die in any order, and the newest still alive is the current one.
template <class T> class LiveInstances {
public:
    void add(T& instance) { live_.push_back(&instance); }
    void remove(const T& instance) { std::erase(live_, &instance); }
    T* newest() const { return live_.empty() ? nullptr : live_.back(); }

private:
    std::vector<T*> live_;
};

} // namespace engine
