#include "game/run/SpawnTrail.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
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

/// The live objects of a tree and their switched-on components: another count than when placed once
/// something in it was taken or set going (a coin the magnet pulls).
std::size_t liveParts(const engine::GameObject& o) {
    std::size_t n = 1;
    for (const auto& c : o.components()) {
        if (c->alive() && c->enabled()) ++n;
    }
    for (const engine::GameObject* c : o.children()) {
        if (c->alive()) n += liveParts(*c);
    }
    return n;
}

} // namespace

void SpawnTrail::add(engine::GameObject& placed) {
    placed_.push_back({placed, {}, 0});
}

engine::GameObject& SpawnTrail::place(engine::Engine& engine, const std::string& prefab, engine::Vec3 at,
                                      bool reusable) {
    if (!reusable) {
        engine::GameObject& made = engine.instantiate(prefab, at);
        add(made);
        return made;
    }
    auto& spares = spare_[prefab];
    while (!spares.empty()) {
        engine::GameObject* spare = spares.back().get();
        spares.pop_back();
        if (!spare) continue;
        spare->transform().setPosition(at);
        spare->setActive(true);
        placed_.push_back({*spare, prefab, liveParts(*spare)});
        return *spare;
    }
    engine::GameObject& made = engine.instantiate(prefab, at);
    placed_.push_back({made, prefab, liveParts(made)});
    return made;
}

void SpawnTrail::prune(float furthestX) {
    const float behind = furthestX - kKeepBehind;
    float viewLimit = 0.0f;
    bool viewKnown = false;
    // Placements come in rising x, so the oldest ones are the furthest behind.
    while (!placed_.empty()) {
        const Placed& oldest = placed_.front();
        engine::GameObject* front = oldest.object.get();
        if (front) {
            const float x = front->transform().position().x;
            if (x >= behind) break;
            if (!viewKnown) {
                viewLimit = viewLeft() - kViewMargin;
                viewKnown = true;
            }
            if (x >= viewLimit) break;
            if (!oldest.prefab.empty() && liveParts(*front) == oldest.parts) {
                front->setActive(false);
                spare_[oldest.prefab].emplace_back(*front);
            } else {
                front->engine().destroy(*front);
            }
        }
        placed_.pop_front();
    }
}

std::size_t SpawnTrail::liveCount() const {
    return static_cast<std::size_t>(std::count_if(
        placed_.begin(), placed_.end(), [](const Placed& p) { return static_cast<bool>(p.object); }));
}

} // namespace game
