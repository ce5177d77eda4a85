/*
 * Answers time queries from the current engine's TimeState, and advances that state by whole
 * frames and by fixed steps.
 */
#include "engine/core/Time.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

namespace {
TimeState& state() {
    return Engine::current().timeState();
}
} // namespace

void TimeState::beginFrame(float dt, bool paused) {
    unscaledDeltaTime = std::clamp(dt, 0.0f, Time::kMaxDeltaTime);
    unscaledTime += static_cast<double>(unscaledDeltaTime);
    deltaTime = paused ? 0.0f : unscaledDeltaTime;
    time += deltaTime;
}

bool TimeState::takeFixedStep() {
    // Rounding may leave the accumulator a hair short: 0.019995 still counts as a full step of
    // 0.02. The subtraction then goes slightly below zero, which the reset below clears once no
    // step is due.
    const float eps = 1e-5f;
    if (accumulator + eps >= fixedDeltaTime) {
        // An accumulator of 0.05 gives two steps of 0.02 and keeps 0.01 for later.
        accumulator -= fixedDeltaTime;
        return true;
    }
    if (accumulator < 0.0f) accumulator = 0.0f;
    return false;
}

float Time::deltaTime() {
    const TimeState& t = state();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
float Time::time() {
    return state().time;
}
long Time::frameCount() {
    return state().frameCount;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}

} // namespace engine
