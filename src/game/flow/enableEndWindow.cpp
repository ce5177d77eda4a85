/*
 * Runs the short wait after a jump and then decides what the player sees next. A signal passed to
 * `listen` enables the component, `update` zooms the camera and counts time until `delay` is past,
 * and the component then disables itself, so one wait gives one outcome. The `multi` and
 * `multiTurns` fields of ScoreManager choose between the end window, the match result and
 * `nextTurn`, which puts the existing scene back piece by piece.
 */
#include "game/flow/enableEndWindow.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/AddBoost.hpp"
#include "game/run/AddRing.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/Setup.hpp"

#include <algorithm>

namespace game {

namespace {

using SM = ScoreManager;

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

/// Closes the screen `gone` and opens `next` in its place.
void replaceScreen(const engine::Ref<engine::GameObject>& gone, const engine::Ref<engine::GameObject>& next) {
    engine::GameObject* shown = next.get();
    engine::GameObject* hidden = gone.get();
    if (!shown && !hidden) return;
    // Either side may be missing, so the engine is reached through whichever object there is; with
    // neither, the function has already returned.
    engine::ScreenStack& screens = engine::ScreenStack::of((shown ? shown : hidden)->engine());
    if (hidden) screens.close(*hidden);
    if (shown) screens.open(*shown);
}

CameraFollow* follow(engine::GameObject* camera) {
    return camera ? camera->getComponent<CameraFollow>() : nullptr;
}

void destroyTagged(engine::Engine& engine, std::string_view tag) {
    for (engine::GameObject* o : engine.findGameObjectsWithTag(tag)) engine.destroy(*o);
}

// The rig's parts back in the pose `Setup` took before the first jump.
void backOnRamp(engine::GameObject& rig) {
    const Setup* pose = rig.getComponent<Setup>();
    if (!pose) return;
    // Parts and saved values are matched by child index, so the rig's children must be in the
    // order they had when the pose was taken. Each list is checked on its own: a part beyond the
    // end of one keeps its present value for that property.
    for (std::size_t i = 0; i < rig.childCount(); ++i) {
        engine::GameObject& part = rig.child(i);
        if (i < pose->positions.size()) part.transform().setLocalPosition(pose->positions[i]);
        if (i < pose->rotations.size()) part.transform().setLocalRotation(pose->rotations[i]);
        auto* body = part.getComponent<engine::Rigidbody2D>();
        if (body && i < pose->fixedAngles.size()) body->setFreezeRotation(pose->fixedAngles[i]);
    }
}

void rewindBackgrounds(engine::GameObject* fonas) {
    if (!fonas) return;
    const engine::Vec2 offsets[] = {{0.6f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    // Stops at the shorter of the two, so children after the third keep their offsets.
    for (std::size_t i = 0; i < std::size(offsets) && i < fonas->childCount(); ++i) {
        if (auto* r = fonas->child(i).getComponent<engine::SpriteRenderer>())
            r->ensureMaterial().textureOffset = offsets[i];
    }
}

void rewindSpawners(engine::GameObject* scoreManager) {
    if (!scoreManager) return;
    if (auto* boosts = scoreManager->getComponent<AddBoost>()) boosts->perspective = boosts->tempPerspective;
    if (auto* rims = scoreManager->getComponent<AddRing>()) rims->perspective = rims->tempPerspective;
}

} // namespace

void enableEndWindow::listen(engine::Signal<>& jumpEnded) {
    // The connections are collected, so several jump signals can switch on the same component. The
    // callback holds a reference and tests it before use.
    jumpsEnded.push_back(jumpEnded.connect([self = engine::Ref<enableEndWindow>(this)] {
        if (self) self->setEnabled(true);
    }));
}

void enableEndWindow::start() {
    if (CameraFollow* f = follow(engine().findWithTag(tags::kMainCamera))) f->setEnabled(false);
}

void enableEndWindow::onEnable() {
    setActive(ex, false);
}

void enableEndWindow::update() {
    const float dt = engine::Time::deltaTime();
    timer += dt;
    engine::GameObject* camera = engine().findWithTag(tags::kMainCamera);
    // The inner `min` keeps a view that is already closer than `closestSize` from being pushed
    // back out. With the default speed of 4 and a frame of 0.1 s, a size of 5.0 becomes 4.6, 3.5
    // stops at 3.3 and 3.0 stays 3.0.
    if (auto* view = camera ? camera->getComponent<engine::Camera>() : nullptr)
        view->orthographicSize =
            std::max(std::min(view->orthographicSize, closestSize), view->orthographicSize - zoomSpeed * dt);
    if (!(timer > delay)) return;
    // Cleared before the component goes off, so the next jump gets the full delay again.
    timer = 0.0f;
    setEnabled(false);
    if (SM::multi == 0) {
        replaceScreen(ingame, endWindow);
    } else if (SM::multiTurns > 5) {
        // `nextTurn` adds one to the count each time, so a match that counts from 1 stands at 6
        // after the fifth jump and comes here when the sixth ends.
        replaceScreen(ingame, gameOver);
    } else {
        nextTurn();
    }
    // Reached by all three outcomes, which undoes the hiding in `onEnable`.
    setActive(ex, true);
}

void enableEndWindow::nextTurn() {
    engine::Engine& e = engine();
    destroyTagged(e, tags::kBoost);
    destroyTagged(e, tags::kRim);
    SM::multiTurns += 1;
    engine::GameObject* camera = e.findWithTag(tags::kMainCamera);
    CameraFollow* cameraFollow = follow(camera);
    // The hero is found through the camera's follow component; without it, the hero's control and
    // the rig's pose are left as they are.
    if (engine::Rigidbody2D* hero = cameraFollow ? cameraFollow->player.get() : nullptr) {
        if (auto* control = hero->getComponent<GiraffeControl>()) control->setEnabled(false);
        if (engine::GameObject* rig = hero->gameObject().parent()) backOnRamp(*rig);
    }
    if (camera) {
        // Done whether or not a hero was found, since it needs nothing but the camera.
        camera->transform().setPosition(kCameraStart);
        if (auto* view = camera->getComponent<engine::Camera>()) view->orthographicSize = kCameraStartSize;
    }
    rewindBackgrounds(e.findWithTag(tags::kRunBackground));
    if (bar) bar->setValue(Energy::kFull);
    // Switched on after the hero and the camera are back in place, so following starts from the
    // ramp and not from where the last jump ended.
    if (cameraFollow) cameraFollow->setEnabled(true);
    rewindSpawners(e.findWithTag(tags::kScoreManager));
    engine::ScreenStack& screens = engine::ScreenStack::of(e);
    // Opened first, so that the turn panel is the last screen to open.
    if (ingame) screens.open(*ingame);
    SM::distance = 0;
    if (multi) screens.open(*multi);
}

} // namespace game
