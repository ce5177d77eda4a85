#include "ui/Back.hpp"

#include "engine/core/Engine.hpp"
#include "game/SceneIndex.hpp"
#include "ui/ButtonPress.hpp"

namespace game {

void Back::back() {
    clickAndReport("Back");
    hideParent(*this);
    engine().loadScene(kGameScene);
}

} // namespace game
