/*
 * Only the copy that claims the slot asks to outlive scene loads.
 */
#include "ui/DontDestroyBatch.hpp"

#include "ui/FirstCopy.hpp"

namespace game {

void DontDestroyBatch::awake() {
    if (claimFirstCopy(instance, *this)) engine().dontDestroyOnLoad(gameObject());
}

} // namespace game
