#include "ui/FonasFollow.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void FonasFollow::update() {
    // Only a drawn world needs its backdrop moved: nothing else reads where it is.
    if (!engine().renderer()) return;
    engine::GameObject* root = fonas.get();
    if (!root) return;
    const engine::Vec3 at = root->transform().position();
    root->transform().setPosition({transform().position().x, at.y, at.z});
}

} // namespace game
