#include "game/run/JumpEnd.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
/// Slower than this with the bar empty, the hero has stopped for good.
constexpr float kStoppedSpeed = 0.05f;
} // namespace

JumpEnd::Verdict JumpEnd::update(const Hero& hero, float restEnd, float dt) {
    if (hero.flying && hero.speed < kStoppedSpeed && hero.energy <= 0.0f) return Verdict::Spent;
    // A hero at rest with energy left would wait for ever, and so would the other player of a match.
    waiting_ = hero.flying && !hero.onRamp && !hero.countingDown && hero.speed < kStillSpeed &&
               hero.energy > 0.0f && !hero.pressing;
    resting_ = waiting_ ? resting_ + dt : 0.0f;
    return waiting_ && resting_ >= restEnd ? Verdict::Rested : Verdict::Going;
}

int JumpEnd::secondsLeft(float restEnd) const {
    return std::max(1, static_cast<int>(std::ceil(restEnd - resting_)));
}

void JumpEnd::reset() {
    resting_ = 0.0f;
    waiting_ = false;
}

} // namespace game
