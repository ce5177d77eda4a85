/*
 * Handles a back press as a fixed sequence ending in the scene load request.
 */
#include "ui/menu/Back.hpp"

#include "engine/core/Engine.hpp"
#include "game/tables/SceneIndex.hpp"
#include "services/ButtonPress.hpp"

namespace game {

void Back::back() {
    clickAndReport("Back");
    closeOwnScreen(*this);
    engine().loadScene(kGameScene);
}

} // namespace game
