/*
 * Moves the coin towards the body the main camera follows, one step per frame, and hands it to
 * `Pickups` when close enough.
 */
#include "game/run/trauka.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/Pickups.hpp"

namespace game {

namespace {

engine::Rigidbody2D* followedBody() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    auto* follow = cam->getComponent<CameraFollow>();
    return follow ? follow->player.get() : nullptr;
}

} // namespace

void trauka::start() {
    player = followedBody();
}

void trauka::update() {
    // The camera may choose its hero after this coin started pulling.
    if (!player) player = followedBody();
    engine::Rigidbody2D* hero = player.get();
    if (!hero) return;
    const engine::Vec2 target = hero->transform().position().xy();
    const engine::Vec2 at = transform().position().xy();
    const engine::Vec2 gap = target - at;
    // Adding the hero's speed lets the coin gain on a hero flying away from it.
    const float reach = (magnetSpeed + hero->speed()) * engine::Time::deltaTime();
    const float length = gap.length();
    // With a reach of 1 and a gap of 5 the coin covers a fifth of the gap. A gap within reach
    // lands on the target, which prevents overshoot and a division by zero.
    const engine::Vec2 next = length <= reach ? target : at + gap * (reach / length);
    transform().setPosition({next, 0.0f});
    if (engine::distance(target, next) < 1.0f) Pickups::collectCoin(gameObject());
}

} // namespace game
