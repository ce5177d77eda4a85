// Scrolls an in-run background layer with the hero's speed.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace game {

/// A scrolling layer of the in-run background: its texture moves with the hero's horizontal speed. Wraps back
/// to 0 past 1; a hero flying left drives the offset negative, and it is left so.
class OffsetChange : public engine::Component {
public:
    float velocityKoef = 0.1f;
    engine::Ref<engine::GameObject> giraffe;
    engine::Ref<engine::GameObject> rhino;
    engine::Ref<engine::GameObject> pug;
    engine::Ref<engine::GameObject> croco;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::GameObject> hero;
    engine::Ref<engine::Rigidbody2D> heroBody;
    engine::Ref<engine::SpriteRenderer> layer;
};

} // namespace game
