#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Sprite.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenes {

/// Paints a sprite in world units: the region `min`..`max` of an object's own frame (y up) becomes a texture
/// at `pixelsPerUnit`, and the sprite made from it puts the frame's origin on the object's position.
class SpriteCanvas {
public:
    SpriteCanvas(engine::Vec2 min, engine::Vec2 max, float pixelsPerUnit);

    engine::Painter& painter() { return painter_; }
    /// A point of the frame in texture pixels.
    engine::Vec2 px(engine::Vec2 p) const;
    float px(float units) const { return units * ppu_; }

    void rect(engine::Vec2 center, engine::Vec2 size, float radius, engine::Color c);
    void rectOutline(engine::Vec2 center, engine::Vec2 size, float radius, float width, engine::Color c);
    void circle(engine::Vec2 center, float radius, engine::Color c);
    void ellipse(engine::Vec2 center, engine::Vec2 radii, engine::Color c);
    void ring(engine::Vec2 center, float radius, float width, engine::Color c);
    void polygon(const std::vector<engine::Vec2>& points, engine::Color c);
    void polygonOutline(const std::vector<engine::Vec2>& points, float width, engine::Color c);
    void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);
    void capsule(engine::Vec2 a, engine::Vec2 b, float radius, engine::Color c);
    void gradient(engine::Color top, engine::Color bottom);

    engine::Sprite sprite(std::string name) const;

    /// The sprite painted by `paint` the first time a name is asked for; the same texture after that.
    static engine::Sprite cached(const std::string& name, const std::function<engine::Sprite()>& paint);
    /// The same for a sprite of the region `min`..`max` that `paint` paints on a canvas the first time it is
    /// drawn or read (`engine::Texture::paintedOnUse`), not when asked for: screens a run never shows cost
    /// no painting. `paint` runs later, so it must hold what it needs by value.
    static engine::Sprite cachedOnShow(const std::string& name, engine::Vec2 min, engine::Vec2 max,
                                       float pixelsPerUnit, std::function<void(SpriteCanvas&)> paint);

private:
    engine::Vec2 min_;
    engine::Vec2 max_;
    float ppu_;
    std::shared_ptr<engine::Texture> texture_;
    engine::Painter painter_;
};

/// A colour a little darker (`k` < 1) or lighter (`k` > 1), alpha kept.
engine::Color shade(engine::Color c, float k);

} // namespace scenes
