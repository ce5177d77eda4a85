#include "game/run/SpawnTrail.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"

#include <algorithm>

namespace game {

namespace {

/// Left edge of what the main camera shows; with no camera nothing is in view, so only the distance counts.
float viewLeft() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return 1e30f;
    return cam->transform().position().x - cam->halfWidth();
}

} // namespace

void SpawnTrail::add(engine::GameObject& placed) {
    placed_.emplace_back(placed);
}

void SpawnTrail::prune(float furthestX) {
    const float behind = furthestX - kKeepBehind;
    float viewLimit = 0.0f;
    bool viewKnown = false;
    // Placements come in rising x, so the oldest ones are the furthest behind.
    while (!placed_.empty()) {
        engine::GameObject* front = placed_.front().get();
        if (front) {
            const float x = front->transform().position().x;
            if (x >= behind) break;
            if (!viewKnown) {
                viewLimit = viewLeft() - kViewMargin;
                viewKnown = true;
            }
            if (x >= viewLimit) break;
            front->engine().destroy(*front);
        }
        placed_.pop_front();
    }
}

std::size_t SpawnTrail::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(placed_.begin(), placed_.end(), [](const auto& r) { return static_cast<bool>(r); }));
}

} // namespace game
