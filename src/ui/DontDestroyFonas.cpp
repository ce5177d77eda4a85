/*
 * On waking, either claims the shared slot and outlives scene loads, or brings the earlier copy
 * back on screen and goes away.
 */
#include "ui/DontDestroyFonas.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void DontDestroyFonas::awake() {
    if (instance.claim(*this)) {
        engine().dontDestroyOnLoad(gameObject());
        return;
    }
    // A second component on the survivor's own object must not destroy that object.
    if (&instance->gameObject() == &gameObject()) return;
    instance->gameObject().setActive(true);
    engine().destroy(gameObject());
}

} // namespace game
