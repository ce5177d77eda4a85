#pragma once

namespace game {

/// Tells a hit from a sudden change of the hero's speed between two frames: a hard one, a light one, or none.
class HitSounds {
public:
    enum class Hit { None, Light, Hard };

    /// This frame's speed; `quiet` (a boost acting) hears nothing, though the speed is still taken.
    Hit heard(float speed, bool quiet);
    /// The next comparison starts from this speed, as after a kick that is no hit.
    void restartFrom(float speed) { last_ = speed; }

private:
    float hitSoundVelocitySmall = 2.0f;
    float hitSoundVelocityBig = 6.0f;
    float last_ = 0.0f;
};

} // namespace game
