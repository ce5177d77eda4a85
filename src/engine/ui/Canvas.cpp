/*
 * Keeps one process-wide list of canvases and converts between screen pixels and canvas units,
 * working from the current screen size on each call.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"

#include <algorithm>

namespace engine {

namespace {
// The function-local static is built on first use, so the list exists before the first canvas
// registers.
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

Canvas::Canvas() {
    registry().push_back(this);
}

Canvas::~Canvas() {
    std::erase(registry(), this);
}

const std::vector<Canvas*>& Canvas::all() {
    return registry();
}

void Canvas::setSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    // A detached canvas just stores the order.
    if (attached()) engine().uiChanged();
}

float Canvas::scaleFactor() {
    // On a 1920x1440 screen the ratios are 1.5 and 2, so the scale is 1.5 and size() gives
    // 1280x960.
    return std::min(static_cast<float>(Screen::width()) / kReferenceWidth,
                    static_cast<float>(Screen::height()) / kReferenceHeight);
}

Vec2 Canvas::size() {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vec2 Canvas::screenToCanvas(Vec2 screen) {
    float s = scaleFactor();
    return {screen.x / s, (static_cast<float>(Screen::height()) - screen.y) / s};
}

Vec2 Canvas::canvasToScreen(Vec2 canvas) {
    float s = scaleFactor();
    return {canvas.x * s, static_cast<float>(Screen::height()) - canvas.y * s};
}

} // namespace engine
