#include "ui/DontDestroyFonas.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void DontDestroyFonas::awake() {
    DontDestroyFonas* survivor = instance.get();
    if (!survivor) {
        instance = this;
        engine().dontDestroyOnLoad(gameObject());
        return;
    }
    if (&survivor->gameObject() == &gameObject()) return;
    survivor->gameObject().setActive(true);
    engine().destroy(gameObject());
}

} // namespace game
