/*
 * Gives each constructed Object a slot in a shared table and takes it back on retirement or
 * destruction. Lookups compare the handle's generation with the slot's, so freed slots can be
 * reused without old handles reaching the new occupant.
 */
#include "engine/core/Object.hpp"

namespace engine {

Object::Object() : handle_(Registry::add(this)) {}

Object::~Object() {
    retire();
}

void Object::retire() {
    if (handle_.generation != 0) {
        Registry::remove(handle_);
        // Clearing the handle makes a second call do nothing, so the destructor may follow an
        // earlier retire().
        handle_ = {};
    }
}

std::vector<Registry::Slot>& Registry::slots() {
    static std::vector<Slot> s(1); // slot 0 stays empty
    return s;
}

std::vector<std::uint32_t>& Registry::freeSlots() {
    static std::vector<std::uint32_t> f;
    return f;
}

Object* Registry::resolve(Handle h) {
    auto& s = slots();
    if (h.generation == 0 || h.index >= s.size()) return nullptr;
    const Slot& slot = s[h.index];
    return slot.generation == h.generation ? slot.object : nullptr;
}

Handle Registry::add(Object* o) {
    auto& s = slots();
    auto& f = freeSlots();
    std::uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    }
    Slot& slot = s[index];
    slot.object = o;
    // A new slot goes from 0 to 1; removal makes it 2 and the next tenant gets 3.
    slot.generation += 1;
    if (slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

void Registry::remove(Handle h) {
    auto& s = slots();
    if (h.index >= s.size() || s[h.index].generation != h.generation) return;
    s[h.index].object = nullptr;
    // Bump now so the retired generation is never handed out again.
    s[h.index].generation += 1;
    if (s[h.index].generation == 0) s[h.index].generation = 1;
    freeSlots().push_back(h.index);
}

} // namespace engine
