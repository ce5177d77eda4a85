/*
 * Builds sprites over a shared texture, sizes them in world units and compares them.
 */
#include "engine/render/Sprite.hpp"

#include <utility>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, std::string name, float pixelsPerUnit)
    : texture_(std::move(texture)), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)) {
    // Without a texture the region stays empty.
    if (texture_) region_ = {0, 0, texture_->width(), texture_->height()};
}

Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect region, Vec2 pivot, float pixelsPerUnit,
               std::string name)
    : texture_(std::move(texture)), region_(region), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
      name_(std::move(name)) {}

Vec2 Sprite::worldSize() const {
    if (!texture_ || pixelsPerUnit_ <= 0.0f) return {};
    // 200 by 50 pixels at 100 per unit give 2 by 0.5.
    return {static_cast<float>(region_.w) / pixelsPerUnit_, static_cast<float>(region_.h) / pixelsPerUnit_};
}

bool Sprite::operator==(const Sprite& o) const {
    // Textures compare by pointer: equal pixels in two textures do not match.
    return texture_ == o.texture_ && region_ == o.region_ && name_ == o.name_;
}

} // namespace engine
