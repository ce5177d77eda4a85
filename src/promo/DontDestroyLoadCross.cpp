/*
 * Claims the single surviving slot, and only the winner is kept across scenes.
 */
#include "promo/DontDestroyLoadCross.hpp"

#include "engine/core/Engine.hpp"
#include "ui/FirstCopy.hpp"

namespace game {

void DontDestroyLoadCross::awake() {
    if (claimFirstCopy(instance, *this)) engine().dontDestroyOnLoad(gameObject());
}

} // namespace game
