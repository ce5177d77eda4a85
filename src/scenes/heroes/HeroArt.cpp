#include "scenes/heroes/HeroArt.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/SpriteCanvas.hpp"
#include "scenes/heroes/HeroLooks.hpp"
#include "ui/RestingMarker.hpp"
#include "ui/fireAnimation.hpp"
#include "ui/flight/scaleFire.hpp"

#include <algorithm>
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

// The flame's sprite sheet: four frames stacked upwards, the texture showing a quarter of its height at a
// time. Each frame is painted squeezed to a quarter of its height, since the quad stretches it back.
constexpr int kFlameFrames = 4;
constexpr float kFlameFrameShare = 1.0f / kFlameFrames;
/// Drawn large: `scaleFire` shrinks the flame to 0.53..0.82 of this by the stronger-thrust level.
constexpr Vec2 kFlameMin{-2.45f, -0.5f};
constexpr Vec2 kFlameMax{0.15f, 0.5f};
constexpr float kFlamePixelsPerUnit = 2.0f * layers::kHeroPixelsPerUnit;
/// Length and width of each frame's tongue: a flicker.
constexpr Vec2 kFlameFlicker[kFlameFrames] = {{1.0f, 1.0f}, {0.86f, 1.08f}, {1.08f, 0.94f}, {0.93f, 1.03f}};

engine::Sprite flameSprite() {
    return SpriteCanvas::cached("hero.flame", [] {
        SpriteCanvas c(kFlameMin, kFlameMax, kFlamePixelsPerUnit);
        for (int f = 0; f < kFlameFrames; ++f) {
            const Vec2 k = kFlameFlicker[f];
            const float band = kFlameMin.y + (static_cast<float>(f) + 0.5f) * kFlameFrameShare;
            auto at = [&](float x, float y) { return Vec2{x * k.x, band + y * k.y * kFlameFrameShare}; };
            // Points backwards (-x) from the origin: an outer orange tongue, a yellow core, a white-hot root.
            c.polygon(
                {at(0.08f, 0.47f), at(-0.8f, 0.41f), at(-2.3f, 0.0f), at(-0.8f, -0.41f), at(0.08f, -0.47f)},
                Color::rgb(255, 110, 30, 220));
            c.polygon({at(0.08f, 0.31f), at(-0.62f, 0.25f), at(-1.55f, 0.0f), at(-0.62f, -0.25f),
                       at(0.08f, -0.31f)},
                      Color::rgb(255, 205, 60, 240));
            c.ellipse(at(-0.12f, 0.0f), {0.26f * k.x, 0.17f * k.y * kFlameFrameShare},
                      Color::rgb(255, 250, 220));
        }
        c.painter().bleedEdges();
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

int partOrder(const game::PartTraits& p) {
    std::string n = p.name;
    if (n == "head" || n == "snout") return layers::kHeroHead;
    if (n == "neck") return layers::kHeroBody - 1;
    if (n == "tail" || n == "tailTip") return layers::kHeroBack;
    return layers::kHeroLimbs;
}

std::vector<const game::PartTraits*> partsBackToFront(const game::HeroTraits& hero) {
    struct Piece {
        const game::PartTraits* part;
        int order;
    };
    std::vector<Piece> pieces{{&hero.body, layers::kHeroBody}};
    for (const game::PartTraits& p : hero.parts) pieces.push_back({&p, partOrder(p)});
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.order < b.order; });
    std::vector<const game::PartTraits*> out;
    for (const Piece& piece : pieces) out.push_back(piece.part);
    return out;
}

void paintBody(engine::GameObject& body, const game::HeroTraits& hero) {
    addSprite(body, partSprite(hero, hero.body), layers::kHeroBody);
}

void paintPart(engine::GameObject& part, const game::HeroTraits& hero, const game::PartTraits& traits) {
    addSprite(part, partSprite(hero, traits), partOrder(traits));
}

ThrustEffects buildThrustEffects(engine::GameObject& body, const game::HeroTraits& hero) {
    engine::Engine& e = body.engine();
    engine::GameObject& fire = e.createObject("fire", &body);
    fire.transform().setLocalPosition({hero.firePoint, 0.0f});
    addSprite(fire, flameSprite(), layers::kFire);
    fire.getComponent<engine::SpriteRenderer>()->ensureMaterial().textureScale = {1.0f, kFlameFrameShare};
    fire.addComponent<game::fireAnimation>();
    fire.addComponent<game::scaleFire>();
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
    arrows.addComponent<game::RestingMarker>();
    return {&fire, &smoke, &arrows};
}

} // namespace scenes
