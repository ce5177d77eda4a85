#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

/// A left-to-right bar between `minValue` and `maxValue` (0 and 100 by default). Every value written is
/// clamped into that range (and rounded with `wholeNumbers`). The fill rectangle, when set, is stretched to
/// the value; the handle, when set, sits at its end. Interactable sliders follow a pointer dragged on them
/// and the left and right keys while selected.
class Slider : public Selectable {
public:
    Slider() { transition = Transition::None; }

    float minValue = 0.0f;
    float maxValue = 100.0f;
    bool wholeNumbers = false;
    /// Fraction of the range one arrow key press moves.
    float keyStep = 0.1f;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    /// Sets the fill and lays it out for the current value at once.
    void setFillRect(RectTransform* fill);
    void setHandleRect(RectTransform* handle);

    void onPointerDown(Vec2 canvasPoint) override;
    void onPointerDrag(Vec2 canvasPoint) override;
    bool onMove(Vec2 direction) override;
    bool handlesDrag() const override { return true; }

private:
    void layout();
    void setFromPointer(Vec2 canvasPoint);

    float value_ = 0.0f;
};

} // namespace engine
