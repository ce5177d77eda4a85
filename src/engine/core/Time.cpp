/*
 * Static access to the time values of the current engine, which is looked up again on each call.
 */
#include "engine/core/Time.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

namespace {
TimeState& state() {
    return Engine::current().timeState();
}
} // namespace

float Time::deltaTime() {
    const TimeState& t = state();
    // With the default fixed step this gives 0.02 while inFixedStep is set, whatever the frame's
    // length.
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
