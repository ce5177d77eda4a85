/*
 * Scrolls a background band's texture by the camera's position and the clock, and shifts the band
 * against the camera's height.
 */
#include "sandbox/ParallaxLayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace sandbox {

void ParallaxLayer::start() {
    renderer_ = getComponent<engine::SpriteRenderer>();
    baseY_ = transform().localPosition().y;
}

void ParallaxLayer::lateUpdate() {
    if (!renderer_ || !camera) return;
    engine::Vec3 eye = camera->transform().position();
    // With depth 0.25 and a 32-unit tile, 64 units of camera travel shift the texture by half its
    // width.
    renderer_->ensureMaterial().textureOffset = {eye.x * depth / tileWidth + drift * engine::Time::time(),
                                                 0.0f};
    // Measured from the starting height, so the shift does not add up over frames.
    engine::Vec3 local = transform().localPosition();
    transform().setLocalPosition({local.x, baseY_ - eye.y * rise, local.z});
}

} // namespace sandbox
