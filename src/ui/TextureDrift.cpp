/*
 * Keeps a running texture offset and writes it to the sprite's material on each update.
 */
#include "ui/TextureDrift.hpp"

#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

namespace game {

void TextureDrift::start() {
    if (auto* r = getComponent<engine::SpriteRenderer>())
        mainTextureOffset = r->ensureMaterial().textureOffset;
}

void TextureDrift::update() {
    mainTextureOffset = {mainTextureOffset.x + velocityKoef, 0.0f};
    // The overshoot is dropped, not carried over: 0.95 + 0.1 gives 1.05, which becomes 0.
    if (std::fabs(mainTextureOffset.x) > 1.0f) mainTextureOffset = {0.0f, 0.0f};
    if (auto* r = getComponent<engine::SpriteRenderer>())
        r->ensureMaterial().textureOffset = mainTextureOffset;
}

} // namespace game
