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
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s);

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
    Vec2 scale() const;
    void setScale(Vec2 s);

    /// Rectangle before this object's scale, in canvas units.
    Rect localRect() const;
    /// Rectangle on the canvas with the scales of this object and its parents applied.
    Rect canvasRect() const;
    /// The canvas this belongs to, or null outside one.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

protected:
    bool shapesUi() const override { return true; }

private:
    /// A change tells the engine when it may move what a pointer hits.
    void set(Vec2& field, Vec2 value);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
