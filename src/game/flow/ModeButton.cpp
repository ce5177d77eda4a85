/*
 * Resets the run record for the chosen mode and moves the menu on to the next screen.
 */
#include "game/flow/ModeButton.hpp"

#include "game/run/ScoreManager.hpp"
#include "ui/ButtonPress.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/Sounds.hpp"

namespace game {

void ModeButton::chooseMode(int mode) {
    Sounds::PlayClick();
    ScoreManager::restart();
    // Set after the restart, so the reset cannot overwrite the choice.
    ScoreManager::multi = mode;
    hideParent(*this);
    if (engine::GameObject* screen = shop.get()) screen->setActive(true);
    DisableDeselectUI::selectAndRemember(nextDefaultButton.get());
}

} // namespace game
