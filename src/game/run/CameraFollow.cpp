/*
 * Moves the camera part of the way to the chosen hero's body in each late update and eases the
 * view size towards its slow or fast value. The body and the smoothing are set by updateHero, at
 * the start and when the connected signal fires, not per frame.
 */
#include "game/run/CameraFollow.hpp"

#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "game/run/HeroChoice.hpp"
#include "game/run/ScoreManager.hpp"

#include <algorithm>

namespace game {

float CameraFollow::smoothing() {
    if (ScoreManager::multi != 0) return 0.4f;
    switch (ScoreManager::bought4) {
    case 1:
        return 0.5f;
    case 2:
        return 0.6f;
    default:
        return 0.4f;
    }
}

void CameraFollow::updateHero() {
    lerpKoefX = smoothing();
    lerpKoefY = lerpKoefX;
    // Any other index keeps the body followed so far.
    switch (selectedHero()) {
    case 0:
        player = giraffe;
        break;
    case 1:
        player = rhino;
        break;
    case 2:
        player = pug;
        break;
    case 3:
        player = croco;
        break;
    default:
        break;
    }
}

void CameraFollow::listen(engine::Signal<>& heroChosen) {
    heroChosen_ = heroChosen.connect([self = engine::Ref<CameraFollow>(this)] {
        if (self) self->updateHero();
    });
}

void CameraFollow::start() {
    updateHero();
}

void CameraFollow::lateUpdate() {
    if (!player) return;
    if (player->gameObject().activeInHierarchy()) {
        if (auto* cam = getComponent<engine::Camera>()) {
            const float target = player->speed() > startZoomAtGirraffeSpeed ? cameraZoomTo : kSlowSize;
            // With the default values the size goes from 3.3 to 3.52, then 3.718, nearing 5.5 in
            // ever smaller steps.
            cam->orthographicSize += (target - cam->orthographicSize) * zoomLerp;
        }
    }
    const engine::Vec3 here = transform().position();
    const engine::Vec3 hero = player->transform().position();
    // Both ends are limited before blending, so a hero at x = -30 pulls the camera no harder than
    // one at -18.
    const float a = std::max(kMinX, here.x);
    const float b = std::max(kMinX, hero.x);
    const float x = a + (b - a) * lerpKoefX;
    const float y = std::max(kMinY, here.y + (hero.y - here.y) * lerpKoefY);
    transform().setPosition({x, y, here.z});
}

} // namespace game
