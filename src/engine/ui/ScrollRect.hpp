#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class RectTransform;

/// Scrolls a tall `content` rectangle vertically inside its own rectangle (the viewport, which clips what is
/// drawn in it). Dragging moves the content with the pointer; on release it glides on with its velocity,
/// slowing by `decelerationRate` per second; the wheel scrolls `scrollSensitivity` canvas units per step.
/// The content never leaves the viewport's range. The content's pivot should be at its top (0.5, 1) with both
/// anchors at the viewport's top.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40.0f;

    /// 1 at the top of the content, 0 at the bottom; 1 too when the content fits in the viewport.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);
    /// Canvas units per second, positive moving the content up.
    float velocity() const { return velocity_; }
    void setVelocity(float v) { velocity_ = v; }
    /// Ends any glide at once.
    void stopMovement() { velocity_ = 0.0f; }
    bool dragging() const { return dragging_; }

    // Called by the event system.
    void beginDrag(Vec2 canvasPoint);
    void drag(Vec2 canvasPoint);
    void endDrag();
    void scroll(float wheelSteps);
    /// Scrolls as little as it takes to show all of `target` (a rectangle inside the content), or its top
    /// when it is taller than the view.
    void scrollIntoView(const RectTransform& target);
    /// How much of the content lies below the view, in canvas units (0 at the bottom).
    float hiddenBelow() const;

protected:
    bool shapesUi() const override { return true; }
    void lateUpdate() override;

private:
    /// How far the content can move up from its top position, in canvas units.
    float scrollRange() const;
    void setContentY(float y);
    float contentY() const;

    float velocity_ = 0.0f;
    bool dragging_ = false;
    Vec2 lastPointer_{};
    float dragVelocity_ = 0.0f;
};

} // namespace engine
