/*
 * Creates a renderer's material on demand and keeps one already set.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

Material& SpriteRenderer::ensureMaterial() {
    if (!material) material = std::make_shared<Material>();
    return *material;
}

} // namespace engine
