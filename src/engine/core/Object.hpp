#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Identity of a live engine object: a slot index plus the generation the slot had when the object took it.
/// Generation 0 never names anything, so a default handle is null.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

/// Base of everything a weak reference can point to (objects and components).
/// An object leaves the registry the moment it is destroyed, so every handle to it reads as null from then
/// on, even while its memory waits for the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }
    /// False once destroyed (before it is freed at the end of the frame).
    bool alive() const { return handle_.generation != 0; }

protected:
    /// Takes the object out of the registry; handles to it resolve to null from now on.
    void retire();

private:
    Handle handle_;
};

/// Process-wide table behind `Ref<T>`. Generations only grow, so a handle never resolves to a later tenant of
/// its slot, not even after the engine that made it is gone.
class Registry {
public:
    /// Inline: every `Ref` read comes through here. A slot's generation is never 0 once used and a freed
    /// slot holds null, so one compare tells a live handle.
    static Object* resolve(Handle h) {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[h.index];
        return slot.generation == h.generation ? slot.object : nullptr;
    }
    static Handle add(Object* o);
    static void remove(Handle h);

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    // Constant-initialised (empty), so objects made during static initialisation find them ready.
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;
};

} // namespace engine
