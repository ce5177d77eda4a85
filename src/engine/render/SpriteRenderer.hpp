#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"

#include <memory>

namespace engine {

/// Draws a sprite at its object's world transform (position, rotation, scale), tinted by `color`.
/// Renderers draw in ascending `sortingOrder`, then from far (high z) to near (low z), then in creation
/// order. With a `material` the sprite's texture repeats and scrolls by the material's offset.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    /// Optional; several renderers may share one.
    std::shared_ptr<Material> material;

    /// The material, made on first use so code can write `material().textureOffset` freely.
    Material& ensureMaterial();
};

} // namespace engine
