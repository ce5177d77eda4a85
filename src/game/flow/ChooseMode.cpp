/*
 * Carries out a menu mode button's press, from the click and the run record to the screens and the
 * selection.
 */
#include "game/flow/ChooseMode.hpp"

#include "engine/core/Component.hpp"
#include "game/run/ScoreManager.hpp"
#include "ui/ButtonPress.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/Sounds.hpp"

namespace game {

void chooseMode(const engine::Component& button, int mode, engine::GameObject* shop,
                engine::GameObject* nextDefaultButton) {
    Sounds::PlayClick();
    ScoreManager::restart();
    // Written after restart, so the chosen mode is what the new record holds.
    ScoreManager::multi = mode;
    hideParent(button);
    if (shop) shop->setActive(true);
    DisableDeselectUI::selectAndRemember(nextDefaultButton);
}

} // namespace game
