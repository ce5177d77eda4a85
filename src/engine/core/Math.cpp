#include "engine/core/Math.hpp"

namespace engine {

Vec2 Vec2::rotated(float degrees) const {
    // Most objects are not turned: spare them the sine and cosine.
    if (degrees == 0.0f) return *this;
    float r = degrees * kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
}

} // namespace engine
