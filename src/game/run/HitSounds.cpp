/*
 * Compares absolute speed changes, so a sudden gain counts like a loss: 3 to 10 is hard, 3 to 5
 * none.
 */
#include "game/run/HitSounds.hpp"

#include <cmath>

namespace game {

HitSounds::Hit HitSounds::heard(float speed, bool quiet) {
    const float d = std::fabs(last_ - speed);
    last_ = speed;
    if (quiet) return Hit::None;
    if (d > hitSoundVelocityBig) return Hit::Hard;
    if (d > hitSoundVelocitySmall) return Hit::Light;
    return Hit::None;
}

} // namespace game
