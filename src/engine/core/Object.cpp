/*
 * Construction takes a slot and `retire` gives it back, clearing the object's own handle so that
 * the destructor's second call does nothing. Freed slots are reused last in, first out.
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
        handle_ = {};
    }
}

Handle Registry::add(Object* o) {
    auto& s = slots_;
    auto& f = freeSlots_;
    if (s.empty()) s.emplace_back(); // slot 0 stays empty, generation 0: the null handle's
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
    // Both `add` and `remove` step the generation: a new slot is live at 1, freed at 2 and live
    // again at 3, so a handle from the first tenant no longer matches.
    slot.generation += 1;
    if (slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

void Registry::remove(Handle h) {
    auto& s = slots_;
    if (h.generation == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
    s[h.index].object = nullptr;
    // Bump now so the retired generation is never handed out again.
    s[h.index].generation += 1;
    if (s[h.index].generation == 0) s[h.index].generation = 1;
    freeSlots_.push_back(h.index);
}

} // namespace engine
