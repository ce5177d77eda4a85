/*
 * Advances the texture offset of the sprite on the same object once per update, without scaling by
 * frame time, so the scroll speed follows the frame rate.
 */
#include "ui/MenuFonasOffsetChange.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace game {

void MenuFonasOffsetChange::start() {
    layer = getComponent<engine::SpriteRenderer>();
}

void MenuFonasOffsetChange::update() {
    engine::SpriteRenderer* own = layer.get();
    if (!own) return;
    // Held by reference, so the offset written below goes to the renderer's material.
    engine::Material& material = own->ensureMaterial();
    material.textureOffset = {material.textureOffset.x + velocityKoef, 0.0f};
    if (material.textureOffset.x > 1.0f) material.textureOffset = {0.0f, 0.0f};
}

} // namespace game
