/*
 * Keeps its own copy of the texture offset, read from the material at start and written back after
 * each step.
 */
#include "ui/fireAnimation.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

void fireAnimation::start() {
    if (auto* r = getComponent<engine::SpriteRenderer>())
        mainTextureOffset = r->ensureMaterial().textureOffset;
}

void fireAnimation::update() {
    timer += engine::Time::deltaTime();
    if (timer <= animSpeed) return;
    const float y = mainTextureOffset.y + 0.25f;
    mainTextureOffset = y >= 1.0f ? engine::Vec2{0.0f, 0.0f} : engine::Vec2{0.0f, y};
    if (auto* r = getComponent<engine::SpriteRenderer>())
        r->ensureMaterial().textureOffset = mainTextureOffset;
    // Zeroed rather than reduced by `animSpeed`, so a long frame still advances one step.
    timer = 0.0f;
}

} // namespace game
