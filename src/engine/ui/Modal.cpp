/*
 * Keeps one process-wide list of modals in opening order: enabling appends, disabling removes, and
 * `top` reads it from the back.
 */
#include "engine/ui/Modal.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
/// Open modals of every engine, in the order they opened.
std::vector<Ref<Modal>>& openModals() {
    static std::vector<Ref<Modal>> open;
    return open;
}
} // namespace

void Modal::open() {
    // Both the component and its object must be on for `isOpen`; `close` switches off only the
    // object.
    setEnabled(true);
    gameObject().setActive(true);
}

void Modal::close() {
    gameObject().setActive(false);
}

bool Modal::contains(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == &gameObject()) return true;
    }
    return false;
}

Modal* Modal::top(const Engine& engine) {
    auto& open = openModals();
    // References whose modal is gone test false and are dropped first, so the loop below can
    // dereference each entry.
    std::erase_if(open, [](const Ref<Modal>& m) { return !m; });
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        Modal* m = it->get();
        // The list is shared between engines, so modals of other engines are passed over.
        if (&m->engine() == &engine && m->isOpen()) return m;
    }
    return nullptr;
}

void Modal::onEnable() {
    openModals().push_back(this);
    EventSystem* events = EventSystem::current();
    if (GameObject* first = firstSelected.get(); first && events) events->setSelectedGameObject(first);
}

void Modal::onDisable() {
    std::erase_if(openModals(), [this](const Ref<Modal>& m) { return !m || m.get() == this; });
}

} // namespace engine
