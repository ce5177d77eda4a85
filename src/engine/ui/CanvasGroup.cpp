/*
 * Walks from an object to its root; one enabled group that is not interactable blocks input.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

bool CanvasGroup::allowsInput(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* g = o->getComponent<CanvasGroup>();
        if (g && g->enabled() && !g->interactable) return false;
    }
    return true;
}

} // namespace engine
