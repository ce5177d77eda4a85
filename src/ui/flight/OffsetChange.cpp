/*
 * Looks up the chosen hero's body once at start, then shifts the layer's texture by that body's
 * horizontal travel on each update.
 */
#include "ui/flight/OffsetChange.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/run/HeroChoice.hpp"

namespace game {

void OffsetChange::start() {
    hero = chosenHero(giraffe, rhino, pug, croco);
    if (engine::GameObject* h = hero.get()) heroBody = h->getComponentInChildren<engine::Rigidbody2D>(true);
    layer = getComponent<engine::SpriteRenderer>();
}

void OffsetChange::update() {
    engine::SpriteRenderer* own = layer.get();
    engine::Rigidbody2D* body = heroBody.get();
    if (!own || !body) return;
    engine::Material& material = own->ensureMaterial();
    // The material itself holds the running offset. At 20 units per second, a 0.02 s frame and a
    // factor of 0.1 add 0.04.
    material.textureOffset = {
        material.textureOffset.x + engine::Time::deltaTime() * body->velocity().x * velocityKoef, 0.0f};
    if (material.textureOffset.x > 1.0f) material.textureOffset = {0.0f, 0.0f};
}

} // namespace game
