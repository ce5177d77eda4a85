#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Canvas;

/// A rectangle in canvas units (y up, origin at the canvas's bottom-left corner), placed in the parent's
/// rectangle: the anchors (0..1 of the parent) give a reference area, `anchoredPosition` moves the pivot from
/// the anchors' reference point, and `sizeDelta` is the size beyond the anchors' area (the whole size when
/// both anchors are equal). The scale is the object's local scale, applied about the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    struct Rect {
        float x = 0.0f; ///< left
        float y = 0.0f; ///< bottom
        float w = 0.0f;
        float h = 0.0f;
        bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
        Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    };

    /// Both anchors at one point of the parent; `size` is the whole size.
    void setAnchored(Vec2 anchor, Vec2 position, Vec2 size);
    /// Anchors spread over the parent, inset by `insets` (left, bottom) and (right, top) on the inside.
    void setStretched(Vec2 insetMin = {}, Vec2 insetMax = {});

    /// The size before scaling, in canvas units.
    Vec2 size() const;
    void setSize(Vec2 s) { sizeDelta = s; }
    Vec2 scale() const;
    void setScale(Vec2 s);

    /// Rectangle before this object's scale, in canvas units.
    Rect localRect() const;
    /// Rectangle on the canvas with the scales of this object and its parents applied.
    Rect canvasRect() const;
    /// The canvas this belongs to, or null outside one.
    Canvas* canvas() const;
    RectTransform* parentRect() const;
};

} // namespace engine
