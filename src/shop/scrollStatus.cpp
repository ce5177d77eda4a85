/*
 * Each late update sets the powerups' input and the cue, then enforces the floor only if the
 * scroll position changed since the last frame.
 */
#include "shop/scrollStatus.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace game {

void scrollStatus::changedVal() {
    engine::ScrollRect* view = scroll.get();
    if (!view || single()) return;
    if (view->verticalNormalizedPosition() < kTwoPlayerFloor) {
        view->stopMovement();
        view->setVerticalNormalizedPosition(kTwoPlayerFloor);
    }
}

void scrollStatus::lateUpdate() {
    const engine::ScrollRect* view = scroll.get();
    if (!view) return;
    const bool alone = single();
    if (engine::CanvasGroup* group = powerups.get()) group->interactable = alone;
    if (engine::GameObject* cue = moreBelow.get()) {
        // Until the player has scrolled: then the powerups' panel shows its own top.
        const bool show =
            alone && view->hiddenBelow() > kCueFrom && view->verticalNormalizedPosition() > kCueUntil;
        if (cue->activeSelf() != show) cue->setActive(show);
    }
    const float now = view->verticalNormalizedPosition();
    if (now == last_) return;
    changedVal();
    // Read again because changedVal may have moved the view: after a drag to 0.5 in a two-player
    // mode, the corrected position is remembered, not 0.5.
    last_ = view->verticalNormalizedPosition();
}

} // namespace game
