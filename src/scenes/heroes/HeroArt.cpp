#include "scenes/heroes/HeroArt.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/SpriteCanvas.hpp"
#include "scenes/heroes/HeroLooks.hpp"
#include "scenes/heroes/HeroSpec.hpp"

#include <string>

namespace scenes {

using engine::Color;
using engine::Vec2;

namespace {

void addSprite(engine::GameObject& o, const engine::Sprite& sprite, int order) {
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
}

int partOrder(const PartSpec& p) {
    std::string n = p.name;
    if (n == "head" || n == "snout") return layers::kHeroHead;
    if (n == "neck") return layers::kHeroBody - 1;
    if (n == "tail" || n == "tailTip") return layers::kHeroBack;
    return layers::kHeroLimbs;
}

engine::Sprite flameSprite() {
    return SpriteCanvas::cached("hero.flame", [] {
        // Points backwards (-x) from the origin: an outer orange tongue, a yellow core, a white-hot root.
        SpriteCanvas c({-1.3f, -0.4f}, {0.1f, 0.4f}, layers::kHeroPixelsPerUnit);
        c.polygon({{0.05f, 0.3f}, {-0.5f, 0.26f}, {-1.25f, 0.0f}, {-0.5f, -0.26f}, {0.05f, -0.3f}},
                  Color::rgb(255, 110, 30, 220));
        c.polygon({{0.05f, 0.2f}, {-0.4f, 0.16f}, {-0.9f, 0.0f}, {-0.4f, -0.16f}, {0.05f, -0.2f}},
                  Color::rgb(255, 205, 60, 240));
        c.ellipse({-0.08f, 0.0f}, {0.16f, 0.11f}, Color::rgb(255, 250, 220));
        return c.sprite("hero.flame");
    });
}

engine::Sprite arrowsSprite() {
    return SpriteCanvas::cached("hero.arrows", [] {
        // Two chevrons pointing along the nose, white with a dark rim so they read on sky and ground alike.
        SpriteCanvas c({-0.4f, -0.3f}, {0.4f, 0.3f}, layers::kHeroPixelsPerUnit);
        for (float x : {-0.2f, 0.12f}) {
            std::vector<Vec2> chevron{{x - 0.12f, 0.22f}, {x + 0.14f, 0.0f}, {x - 0.12f, -0.22f}};
            c.polygonOutline(chevron, 0.13f, Color::rgb(30, 40, 60, 150));
            c.polygonOutline(chevron, 0.07f, Color::rgb(255, 255, 255, 230));
        }
        return c.sprite("hero.arrows");
    });
}

} // namespace

void paintBody(engine::GameObject& body, const HeroSpec& hero) {
    addSprite(body, partSprite(hero, hero.body), layers::kHeroBody);
}

void paintPart(engine::GameObject& part, const HeroSpec& hero, const PartSpec& spec) {
    addSprite(part, partSprite(hero, spec), partOrder(spec));
}

void buildThrustEffects(engine::GameObject& body, const HeroSpec& hero) {
    engine::Engine& e = body.engine();
    engine::GameObject& fire = e.createObject("fire", &body);
    fire.transform().setLocalPosition({hero.firePoint, 0.0f});
    addSprite(fire, flameSprite(), layers::kFire);
    // Lit only while thrusting; the controller takes over once the countdown wakes it.
    fire.setActive(false);

    engine::GameObject& smoke = e.createObject("smoke", &body);
    smoke.transform().setLocalPosition({hero.firePoint - Vec2{0.5f, 0.0f}, 0.0f});
    auto& ps = smoke.addComponent<engine::ParticleSystem>();
    ps.direction = {-1.0f, 0.0f};
    ps.spreadDegrees = 18.0f;
    ps.startSpeed = 2.5f;
    ps.lifetime = 1.1f;
    ps.gravity = {0.0f, 0.4f};
    ps.startSize = 0.35f;
    ps.endSize = 1.4f;
    ps.sortingOrder = layers::kSmoke;
    ps.setEmissionRate(0.0f);

    engine::GameObject& arrows = e.createObject("arrows", &body);
    arrows.transform().setLocalPosition({hero.arrowsPoint, 0.0f});
    addSprite(arrows, arrowsSprite(), layers::kArrows);
}

} // namespace scenes
