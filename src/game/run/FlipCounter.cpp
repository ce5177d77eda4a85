#include "game/run/FlipCounter.hpp"

#include <cmath>

namespace game {

float FlipCounter::headingOf(engine::Vec2 right) {
    const float angle = std::atan2(right.y, right.x) * engine::kRadToDeg;
    return angle > 0.0f ? 360.0f - angle : -angle;
}

FlipCounter::Flip FlipCounter::heading(float newangle) {
    const float n = newangle;
    // A step in the direction being counted; a whole turn counts one flip.
    auto turn = [&](float step, Flip flip) {
        change += step;
        prevangle = n;
        if (change < 360.0f) return Flip::None;
        change = 0.0f;
        return flip;
    };
    // The hero turned the other way: the partial turn is lost and counting starts again from here.
    auto reverse = [&](bool clockwise) {
        prevangle = n;
        change = 0.0f;
        fdir = clockwise;
    };

    if (fdir) {
        const float p = prevangle;
        if (n >= p && !(n > 270.0f && p < 90.0f)) return turn(n - p, Flip::Front);
        if (n < p && n < 90.0f && p > 270.0f)
            return turn(n - p + 360.0f, Flip::Front); // passed 360 clockwise
        reverse(false);
    }

    const float p = prevangle;
    if (n <= p && !(n < 90.0f && p > 270.0f)) return turn(p - n, Flip::Back);
    if (n > p && n > 270.0f && p < 90.0f) return turn(p + 360.0f - n, Flip::Back); // passed 0 anticlockwise
    reverse(true);
    return Flip::None;
}

} // namespace game
