/*
 * Sets both overlays on enable and again on start; any nonzero ScoreManager::multi selects the
 * two-player one.
 */
#include "game/run/InGameVars.hpp"

#include "game/run/ScoreManager.hpp"

namespace game {

void InGameVars::cText() {
    const bool twoPlayer = ScoreManager::multi != 0;
    if (single) single->setActive(!twoPlayer);
    if (multi) multi->setActive(twoPlayer);
}

void InGameVars::onEnable() {
    cText();
}

void InGameVars::start() {
    cText();
}

} // namespace game
