/*
 * Polls the scroll position once per frame and, when it has moved while ScoreManager::multi is not
 * 0, lifts it back to the floor.
 */
#include "shop/scrollStatus.hpp"

#include "engine/ui/ScrollRect.hpp"
#include "game/run/ScoreManager.hpp"

namespace game {

void scrollStatus::changedVal() {
    engine::ScrollRect* view = scroll.get();
    if (!view || ScoreManager::multi == 0) return;
    if (view->verticalNormalizedPosition() < kTwoPlayerFloor) {
        view->stopMovement();
        view->setVerticalNormalizedPosition(kTwoPlayerFloor);
    }
}

void scrollStatus::lateUpdate() {
    const engine::ScrollRect* view = scroll.get();
    if (!view) return;
    const float now = view->verticalNormalizedPosition();
    if (now == last_) return;
    changedVal();
    // Read again because changedVal may have moved the view: after a correction from 0.5 to 0.86,
    // keeping 0.5 would count as another move.
    last_ = view->verticalNormalizedPosition();
}

} // namespace game
