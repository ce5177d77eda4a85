/*
 * Turns pointer positions, arrow keys and direct writes into one value. Pointer and keys work in
 * fractions of the range, which setNormalizedValue maps to a value for setValue; there it is
 * limited, the rectangles are laid out and listeners are told.
 */
#include "engine/ui/Slider.hpp"

#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace engine {

void Slider::setValue(float v) {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    layout();
    // Comes last so that listeners find the new value and layout in place; writing the same value
    // again does not call them.
    if (changed) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(lerp(minValue, maxValue, t));
}

void Slider::setFillRect(RectTransform* fill) {
    fillRect = fill;
    layout();
}

void Slider::setHandleRect(RectTransform* handle) {
    handleRect = handle;
    layout();
}

void Slider::layout() {
    float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        // At 25 in a range of 0 to 100 the fill spans anchors 0 to 0.25, keeping its vertical
        // anchors.
        f->setAnchors({0.0f, f->anchorMin().y}, {t, f->anchorMax().y});
    }
    if (RectTransform* h = handleRect.get()) h->setAnchors({t, h->anchorMin().y}, {t, h->anchorMax().y});
}

void Slider::setFromPointer(Vec2 canvasPoint) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    RectTransform::Rect r = rt->canvasRect();
    if (r.w <= 0.0f) return;
    setNormalizedValue(clamp((canvasPoint.x - r.x) / r.w, 0.0f, 1.0f));
}

void Slider::onPointerDown(Vec2 canvasPoint) {
    setFromPointer(canvasPoint);
}
void Slider::onPointerDrag(Vec2 canvasPoint) {
    setFromPointer(canvasPoint);
}

bool Slider::onMove(Vec2 direction) {
    // Up and down are left to navigation, while left and right count as used even at an end of the
    // bar.
    if (direction.x == 0.0f) return false;
    setNormalizedValue(normalizedValue() + (direction.x > 0.0f ? keyStep : -keyStep));
    return true;
}

} // namespace engine
