#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <vector>

namespace engine {

/// Root of a user interface. Lays out its subtree in canvas units on a 1280x720 reference resolution scaled
/// to the screen: the scale keeps the whole reference area visible (the smaller of the two ratios) and the
/// canvas grows along the other axis to fill the screen. Canvases draw over the world in ascending
/// `sortingOrder`.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    Canvas();
    ~Canvas() override;
    /// Every canvas in memory, of any engine, in no particular order: what the canvas walks start from
    /// instead of asking every object for one.
    static const std::vector<Canvas*>& all();

    /// Screen pixels per canvas unit.
    static float scaleFactor();
    /// Canvas size in canvas units for the current screen.
    static Vec2 size();
    /// Screen pixels (origin top-left) to canvas units (origin bottom-left, y up), and back.
    static Vec2 screenToCanvas(Vec2 screen);
    static Vec2 canvasToScreen(Vec2 canvas);

protected:
    bool shapesUi() const override { return true; }

private:
    int sortingOrder_ = 0;
};

} // namespace engine
