/*
 * Finds a gradient's colour at a height by blending the two stops around it.
 */
#include "engine/render/GradientRenderer.hpp"

namespace engine {

Color GradientRenderer::colorAt(float at) const {
    if (stops.empty()) return Color::white();
    if (at <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& a = stops[i - 1];
        const Stop& b = stops[i];
        if (at > b.at) continue;
        // With stops at 0.2 and 0.6, height 0.3 gives t = 0.25.
        const float t = b.at > a.at ? (at - a.at) / (b.at - a.at) : 1.0f;
        return lerp(a.color, b.color, t);
    }
    return stops.back().color;
}

} // namespace engine
