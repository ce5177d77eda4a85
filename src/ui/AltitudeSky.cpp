#include "ui/AltitudeSky.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

namespace {

void collectSprites(engine::GameObject& root, std::vector<engine::Ref<engine::SpriteRenderer>>& out) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::GameObject& child = root.child(i);
        if (auto* r = child.getComponent<engine::SpriteRenderer>()) out.emplace_back(*r);
        collectSprites(child, out);
    }
}

} // namespace

float AltitudeSky::darkness(float height, float from, float to) {
    if (to <= from) return height >= to ? 1.0f : 0.0f;
    const float t = engine::clamp((height - from) / (to - from), 0.0f, 1.0f);
    return engine::smoothstep(t);
}

void AltitudeSky::start() {
    if (sky) day = sky->stops;
    if (camera) dayBackground = camera->backgroundColor;
    // The night sky is built once; finding its sprites every frame high up was most of this component.
    if (engine::GameObject* stars = nightSky.get()) collectSprites(*stars, nightSprites);
}

void AltitudeSky::update() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    const float t = darkness(cam->transform().position().y, from, to);
    cam->backgroundColor = lerp(dayBackground, night, t);
    if (engine::GradientRenderer* g = sky.get(); g && g->stops.size() == day.size()) {
        // The top of the sky goes first; the horizon keeps some of its light longest.
        for (std::size_t i = 0; i < day.size(); ++i)
            g->stops[i].color = lerp(day[i].color, night, t * (0.4f + 0.6f * day[i].at));
    }
    if (engine::GameObject* stars = nightSky.get()) {
        // Off below the darkening, so the night sky costs nothing near the ground.
        stars->setActive(t > 0.0f);
        // Later than the sky, so no star shows by day; at the top the fade stays put.
        if (t > 0.0f && t * t != nightAlpha) {
            nightAlpha = t * t;
            for (const auto& sprite : nightSprites) {
                if (engine::SpriteRenderer* r = sprite.get()) r->color.a = nightAlpha;
            }
        }
    }
}

} // namespace game
