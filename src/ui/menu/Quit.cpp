#include "ui/menu/Quit.hpp"

#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiScreen.hpp"
#include "services/ButtonPress.hpp"

namespace game {

void Quit::quit() {
    clickAndReport("Quit");
    Waterfall::showInterstitial();
    quitting_ = true;
    // Runs over the ad, which stops the game's time.
    setRunsWhilePaused(true);
}

void Quit::update() {
    if (!quitting_) return;
    // The menu stays under the ad; once it is on top again (and no ad waits its turn), the game ends.
    const engine::ScreenStack* screens = engine::ScreenStack::find(engine());
    if (screens && !screens->waiting().empty()) return;
    if (screens && screens->top() && !screens->top()->contains(gameObject())) return;
    engine().quit();
}

} // namespace game
