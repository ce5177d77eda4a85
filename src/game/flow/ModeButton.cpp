#include "game/flow/ModeButton.hpp"

#include "engine/ui/ScreenStack.hpp"
#include "game/flow/RunStart.hpp"
#include "services/ButtonPress.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/Sounds.hpp"

namespace game {

void ModeButton::chooseMode(int mode) {
    Sounds::PlayClick();
    // Also forgets whose powerups the last run held, so a restart of this mode gives none back.
    selectMode(mode);
    closeOwnScreen(*this);
    if (engine::GameObject* screen = shop.get()) engine::ScreenStack::of(engine()).switchTo(*screen);
    DisableDeselectUI::selectAndRemember(nextDefaultButton.get());
}

} // namespace game
