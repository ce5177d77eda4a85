#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <vector>

namespace engine {

/// Paints flat vector art into a texture at start-up: shapes with anti-aliased edges, outlines, gradients and
/// soft shadows. Coordinates are pixels with the origin at the top-left, y down; every shape is blended over
/// what is already there.
class Painter {
public:
    explicit Painter(Texture& target) : target_(target) {}
    /// A new transparent texture to paint on.
    static std::shared_ptr<Texture> canvas(int width, int height);

    Texture& target() { return target_; }

    void clear(Color c = Color::clear());
    /// Top to bottom, over the whole texture or a band of rows.
    void verticalGradient(Color top, Color bottom);
    void verticalGradient(Color top, Color bottom, float y0, float y1);

    void fillCircle(Vec2 center, float radius, Color c);
    void fillEllipse(Vec2 center, Vec2 radii, Color c);
    void strokeCircle(Vec2 center, float radius, float width, Color c);
    void fillRect(float x, float y, float w, float h, Color c);
    void fillRoundedRect(float x, float y, float w, float h, float radius, Color c);
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float width, Color c);
    /// Any simple polygon (even-odd rule).
    void fillPolygon(const std::vector<Vec2>& points, Color c);
    void strokePolygon(const std::vector<Vec2>& points, float width, Color c, bool closed = true);
    void line(Vec2 a, Vec2 b, float width, Color c);
    /// A segment with round caps.
    void fillCapsule(Vec2 a, Vec2 b, float radius, Color c);
    /// A blurred dark copy of a rounded rectangle, to sit under a shape painted afterwards.
    void softShadow(float x, float y, float w, float h, float radius, float blur, Color c);

    /// Gives fully transparent pixels next to painted ones their neighbours' colour (alpha stays 0), so
    /// filtered scaling shows no dark fringe. The renderer does this itself when it uploads a smooth texture.
    void bleedEdges();

    /// Blends `c` over a pixel with coverage 0..1.
    void blend(int x, int y, Color c, float coverage);

private:
    /// Fills every pixel by signed distance (negative inside), anti-aliased over one pixel. `distance` must
    /// change by at most one per pixel (a true distance), as deep insides are filled without asking it.
    template <class Distance>
    void fillByDistance(float x0, float y0, float x1, float y1, Color c, Distance&& distance,
                        float soft = 1.0f);

    Texture& target_;
};

} // namespace engine
