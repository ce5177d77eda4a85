#pragma once

#include "engine/core/Math.hpp"

namespace game {

/// Counts whole turns of the hero from its heading, one frame at a time: rotation gathered in one direction
/// adds up to a flip at 360 degrees, and turning the other way throws the partial turn away.
class FlipCounter {
public:
    enum class Flip { None, Front, Back };

    FlipCounter() = default;
    /// Resumes from a heading, the rotation gathered since the last flip and the direction being counted.
    FlipCounter(float previous, float gathered, bool clockwise)
        : prevangle(previous), change(gathered), fdir(clockwise) {}

    /// The heading the counter reads, clockwise in degrees 0..<360, from the body's right axis.
    static float headingOf(engine::Vec2 right);

    /// Takes this frame's heading (clockwise, 0..<360) and tells which flip, if any, it completed.
    Flip heading(float newangle);

    float previous() const { return prevangle; }
    /// Rotation gathered in the current direction since the last flip.
    float gathered() const { return change; }
    /// Counting clockwise (front flips) when true, counter-clockwise (back flips) when false.
    bool clockwise() const { return fdir; }

private:
    float prevangle = 0.0f;
    float change = 0.0f;
    bool fdir = true;
};

} // namespace game
