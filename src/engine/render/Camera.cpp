/*
 * Picks a camera from the engine's objects and converts between world units and screen pixels.
 * Both conversions scale by unitsPerPixel, which rests on viewHalfHeight, so the extra height on
 * narrow screens reaches them too.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

Camera* Camera::main() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    // Asked every frame: the first tagged camera in object order ends the walk, without a list of them all.
    for (const auto& o : engine->objects()) {
        if (o->tag() != kMainTag || !o->activeInHierarchy()) continue;
        if (auto* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    }
    // Reached only when no tagged object gave a usable camera; tags no longer matter here.
    for (const auto& o : engine->objects()) {
        if (!o->activeInHierarchy()) continue;
        if (auto* c = o->getComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

float Camera::viewHalfHeight() const {
    const float aspect = Screen::aspect();
    // With orthographicSize 5, minAspect 1 and aspect 0.5 this gives 10, so halfWidth stays 5. The
    // test above zero also guards the division.
    return aspect > 0.0f && aspect < minAspect ? orthographicSize * minAspect / aspect : orthographicSize;
}

float Camera::unitsPerPixel() const {
    return 2.0f * viewHalfHeight() / static_cast<float>(Screen::height());
}

float Camera::halfWidth() const {
    return viewHalfHeight() * Screen::aspect();
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec3 eye = transform().position();
    float ppu = 1.0f / unitsPerPixel();
    // Screen y grows downward and world y upward, so y is subtracted from the middle.
    return {(world.x - eye.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
            static_cast<float>(Screen::height()) * 0.5f - (world.y - eye.y) * ppu};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    Vec3 eye = transform().position();
    float upp = unitsPerPixel();
    // Undoes worldToScreen for x and y; z comes back as 0 whatever the eye's depth.
    return {eye.x + (screen.x - static_cast<float>(Screen::width()) * 0.5f) * upp,
            eye.y + (static_cast<float>(Screen::height()) * 0.5f - screen.y) * upp, 0.0f};
}

} // namespace engine
