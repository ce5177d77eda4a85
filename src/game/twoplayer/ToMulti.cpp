/*
 * Polls each frame for a release, where PlayMulti acts on the press.
 */
#include "game/twoplayer/ToMulti.hpp"

#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "game/tables/SceneIndex.hpp"
#include "ui/ContinueTap.hpp"
#include "ui/Sounds.hpp"

namespace game {

void ToMulti::update() {
    if (!continueTap(*this, Edge::Up, Edge::Up)) return;
    Sounds::PlayClick();
    Waterfall::showInterstitial();
    // The interstitial call's outcome is not checked, so the scene loads either way.
    engine().loadScene(kGameScene);
}

} // namespace game
