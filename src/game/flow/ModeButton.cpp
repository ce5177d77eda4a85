#include "game/flow/ModeButton.hpp"

#include "engine/ui/ScreenStack.hpp"
#include "game/run/ScoreManager.hpp"
#include "ui/ButtonPress.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/Sounds.hpp"

namespace game {

void ModeButton::chooseMode(int mode) {
    Sounds::PlayClick();
    ScoreManager::restart();
    ScoreManager::multi = mode;
    closeOwnScreen(*this);
    if (engine::GameObject* screen = shop.get()) engine::ScreenStack::of(engine()).switchTo(*screen);
    DisableDeselectUI::selectAndRemember(nextDefaultButton.get());
}

} // namespace game
