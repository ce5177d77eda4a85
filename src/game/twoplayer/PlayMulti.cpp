/*
 * Polls for the continue tap each frame and does nothing until one comes.
 */
#include "game/twoplayer/PlayMulti.hpp"

#include "game/run/counter.hpp"
#include "services/ButtonPress.hpp"
#include "ui/ContinueTap.hpp"
#include "ui/Sounds.hpp"

namespace game {

void PlayMulti::update() {
    if (!continueTap(*this, Edge::Down, Edge::Down)) return;
    Sounds::PlayClick();
    closeOwnScreen(*this);
    // With no counter set, the panel still closes.
    if (counter) counter->setEnabled(true);
}

} // namespace game
