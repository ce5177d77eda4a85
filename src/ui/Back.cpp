/*
 * Reports the press, closes the button's own screen, then loads the game scene.
 */
#include "ui/Back.hpp"

#include "engine/core/Engine.hpp"
#include "game/flow/SceneIndex.hpp"
#include "ui/ButtonPress.hpp"

namespace game {

void Back::back() {
    clickAndReport("Back");
    closeOwnScreen(*this);
    engine().loadScene(kGameScene);
}

} // namespace game
