/*
 * Runs a quit press as one straight sequence in which the scene load is requested last.
 */
#include "ui/Quit.hpp"

#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "game/flow/SceneIndex.hpp"
#include "ui/ButtonPress.hpp"

namespace game {

void Quit::quit() {
    clickAndReport("Quit");
    closeOwnScreen(*this);
    Waterfall::showInterstitial();
    engine().loadScene(kGameScene);
}

} // namespace game
