/*
 * Moves the camera towards a point offset from its target while keeping its own depth: it jumps
 * there at start and eases from then on.
 */
#include "sandbox/SandboxCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <cmath>

namespace sandbox {

engine::Vec2 SandboxCamera::goal() const {
    engine::Vec2 t = target->transform().position().xy() + lead;
    return {t.x, std::max(t.y, minHeight)};
}

void SandboxCamera::start() {
    if (!target) return;
    engine::Vec3 p = transform().position();
    transform().setPosition({goal(), p.z});
}

void SandboxCamera::lateUpdate() {
    if (!target) return;
    engine::Vec3 p = transform().position();
    // Makes the easing independent of the frame rate: at stiffness 4, a step of 0.25 seconds
    // covers 1 - 1/e, about 63% of the way to a resting goal, and two steps of half the length
    // cover the same.
    float k = 1.0f - std::exp(-stiffness * engine::Time::deltaTime());
    engine::Vec2 g = goal();
    transform().setPosition({engine::lerp(p.x, g.x, k), engine::lerp(p.y, g.y, k), p.z});
}

} // namespace sandbox
