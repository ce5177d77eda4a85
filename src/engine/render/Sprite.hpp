#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>

namespace engine {

/// A pixel rectangle of a texture, x and y from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

/// A region of a texture drawn as a sprite: its pivot (0..1 of the region, from the bottom-left) sits at the
/// object's position, and `pixelsPerUnit` pixels of the region make one world unit. A default sprite is empty
/// and draws nothing. Cheap to copy; copies share the texture.
class Sprite {
public:
    Sprite() = default;
    /// The whole texture, pivot in the centre.
    Sprite(std::shared_ptr<Texture> texture, std::string name, float pixelsPerUnit = 100.0f);
    Sprite(std::shared_ptr<Texture> texture, PixelRect region, Vec2 pivot, float pixelsPerUnit,
           std::string name);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    PixelRect region() const { return region_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// What code and tests compare to tell sprites apart.
    const std::string& name() const { return name_; }

    /// Size in world units at scale 1.
    Vec2 worldSize() const;
    explicit operator bool() const { return texture_ != nullptr; }
    /// Same texture, region and name.
    bool operator==(const Sprite& o) const;

private:
    std::shared_ptr<Texture> texture_;
    PixelRect region_{};
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};

} // namespace engine
