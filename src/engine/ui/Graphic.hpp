#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class RectTransform;
class UiPainter;

/// Something a canvas draws in its object's rectangle. Disabled graphics are not drawn and not hit.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    /// Whether pointers hit it (and stop at it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on);

    RectTransform* rectTransform() const;
    /// Draws itself in its rectangle; the painter maps canvas units to pixels.
    virtual void draw(UiPainter& painter) = 0;

    /// A button's state colour, multiplied into the colour when drawn; leaves `color()` alone.
    Color stateTint() const { return stateTint_; }
    void setStateTint(Color c) { stateTint_ = c; }
    /// The colour it is drawn with: `color()` times `stateTint()`.
    Color drawColor() const;

protected:
    bool shapesUi() const override { return true; }

private:
    Color color_ = Color::white();
    Color stateTint_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace engine
