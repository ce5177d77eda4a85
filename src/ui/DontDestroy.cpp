/*
 * Wakes by handing the shared first-copy rule this class's own static slot, so copies of other
 * guard classes don't count here.
 */
#include "ui/DontDestroy.hpp"

#include "ui/FirstCopy.hpp"

namespace game {

void DontDestroy::awake() {
    claimFirstCopy(instance, *this);
}

} // namespace game
