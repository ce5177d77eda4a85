/*
 * Copies this object's x onto the background root each update, leaving the root's own y and z
 * alone.
 */
#include "ui/FonasFollow.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void FonasFollow::update() {
    engine::GameObject* root = fonas.get();
    if (!root) return;
    const engine::Vec3 at = root->transform().position();
    root->transform().setPosition({transform().position().x, at.y, at.z});
}

} // namespace game
