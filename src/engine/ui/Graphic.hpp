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
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /// Draws into the given canvas rectangle; the painter maps canvas units to pixels.
    virtual void draw(UiPainter& painter) = 0;

private:
    Color color_ = Color::white();
};

} // namespace engine
