/*
 * Moves the content by writing its anchored y, which runs from 0 (top shown) to the scroll range
 * (bottom shown). Dragging, the wheel, the glide and scrolling into view all go through
 * setContentY, which holds it to that range. A drag measures its speed as it goes; endDrag hands
 * that speed to the glide, which lateUpdate carries on frame by frame.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Below this speed (canvas units per second) a glide ends.
constexpr float kRestSpeed = 1.0f;
} // namespace

float ScrollRect::scrollRange() const {
    RectTransform* view = getComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!view || !c) return 0.0f;
    return std::max(c->size().y - view->size().y, 0.0f);
}

float ScrollRect::contentY() const {
    RectTransform* c = content.get();
    return c ? c->anchoredPosition().y : 0.0f;
}

void ScrollRect::setContentY(float y) {
    RectTransform* c = content.get();
    if (!c) return;
    float range = scrollRange();
    float clamped = clamp(y, 0.0f, range);
    // Hitting an end stops a glide there.
    if (clamped != y) velocity_ = 0.0f;
    c->setAnchoredPosition({c->anchoredPosition().x, clamped});
}

float ScrollRect::verticalNormalizedPosition() const {
    float range = scrollRange();
    return range > 0.0f ? clamp(1.0f - contentY() / range, 0.0f, 1.0f) : 1.0f;
}

void ScrollRect::setVerticalNormalizedPosition(float t) {
    if (std::isnan(t)) return;
    setContentY((1.0f - clamp(t, 0.0f, 1.0f)) * scrollRange());
}

void ScrollRect::beginDrag(Vec2 canvasPoint) {
    dragging_ = true;
    velocity_ = 0.0f;
    dragVelocity_ = 0.0f;
    lastPointer_ = canvasPoint;
}

void ScrollRect::drag(Vec2 canvasPoint) {
    if (!dragging_) beginDrag(canvasPoint);
    float dy = canvasPoint.y - lastPointer_.y;
    lastPointer_ = canvasPoint;
    setContentY(contentY() + dy);
    float dt = Time::deltaTime();
    // Blends each frame's speed half and half with the earlier ones, so one jerky frame does not
    // set the glide: 10 units in 0.02 s is 500, taking 0 to 250 and then 375. A zero time step
    // gives no sample, as it would divide by zero.
    if (dt > 0.0f) dragVelocity_ = lerp(dragVelocity_, dy / dt, 0.5f);
}

void ScrollRect::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    velocity_ = inertia ? dragVelocity_ : 0.0f;
}

void ScrollRect::scroll(float wheelSteps) {
    velocity_ = 0.0f;
    // A wheel step away from the user shows what is further up.
    setContentY(contentY() - wheelSteps * scrollSensitivity);
}

void ScrollRect::scrollIntoView(const RectTransform& target) {
    RectTransform* view = getComponent<RectTransform>();
    if (!view || !content) return;
    const RectTransform::Rect v = view->canvasRect();
    const RectTransform::Rect t = target.canvasRect();
    velocity_ = 0.0f;
    // Canvas y grows upwards; the content moves up as contentY grows.
    if (t.y + t.h > v.y + v.h || t.h > v.h) {
        // With the view from 0 to 100 and a target from 90 to 120, the top is 20 too high, so
        // contentY drops by 20.
        setContentY(contentY() - (t.y + t.h - (v.y + v.h)));
    } else if (t.y < v.y) {
        setContentY(contentY() + (v.y - t.y));
    }
}

float ScrollRect::hiddenBelow() const {
    return std::max(scrollRange() - contentY(), 0.0f);
}

void ScrollRect::lateUpdate() {
    if (dragging_ || velocity_ == 0.0f) return;
    float dt = Time::deltaTime();
    setContentY(contentY() + velocity_ * dt);
    // Raising the rate to the frame time makes the slowing independent of frame rate: at 0.135, a
    // speed of 1000 is down to 135 after one second, however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0.0f;
}

} // namespace engine
