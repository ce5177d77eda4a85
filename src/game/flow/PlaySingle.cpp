/*
 * Polls for the continue tap and, on one, closes its own panel before the HUD opens and the
 * countdown starts.
 */
#include "game/flow/PlaySingle.hpp"

#include "game/flow/RunStart.hpp"
#include "game/run/counter.hpp"
#include "services/ButtonPress.hpp"
#include "ui/ContinueTap.hpp"
#include "ui/Sounds.hpp"

namespace game {

void PlaySingle::update() {
    if (!continueTap(*this, Edge::Up, Edge::Down)) return;
    Sounds::PlayClick();
    closeOwnScreen(*this);
    beginCountdown(ingame.get(), cnt.get());
}

} // namespace game
