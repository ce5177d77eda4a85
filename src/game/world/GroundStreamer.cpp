/*
 * Keeps a sliding window of ground chunks around the followed body. Waking fills it around x 0,
 * and each update moves it to the body's current x. Chunks outside the window go first, then
 * missing indices are built from the terrain's shapes.
 */
#include "game/world/GroundStreamer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/ObjectNames.hpp"

namespace game {

void GroundStreamer::awake() {
    streamAround(0.0f);
}

void GroundStreamer::update() {
    engine::Rigidbody2D* hero = follow ? follow() : nullptr;
    if (hero) streamAround(hero->position().x);
}

void GroundStreamer::streamAround(float x) {
    // Both ends are inclusive: with origin 0, length 50, 40 behind and 100 ahead, x 120 keeps
    // chunks 1 to 4.
    int first = terrain_.chunkIndexAt(x - terrain_.layout().streamBehind);
    int last = terrain_.chunkIndexAt(x + terrain_.layout().streamAhead);
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // An entry whose object is already gone is erased too, so the loop below rebuilds its
        // index in the same call.
        if (it->first < first || it->first > last || !it->second) {
            if (engine::GameObject* o = it->second.get()) engine().destroy(*o);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last; ++i) {
        if (!chunks_.count(i)) build(i);
    }
}

void GroundStreamer::build(int index) {
    GroundChunk shape = terrain_.chunk(index);
    engine().batch([&] { chunks_[index] = buildChunk(shape); });
}

engine::GameObject& GroundStreamer::buildChunk(const GroundChunk& shape) {
    engine::GameObject& chunk = engine().createObject(names::kGround, &gameObject());
    auto& chain = chunk.addComponent<engine::EdgeCollider2D>();
    const GroundLayout& layout = terrain_.layout();
    chain.points = shape.surface;
    chain.before = shape.before;
    chain.after = shape.after;
    chain.friction = layout.groundFriction;
    chain.restitution = layout.groundRestitution;
    for (const HillShape& h : shape.hills) {
        engine::GameObject& hill = engine().createObject(names::kHill, &chunk);
        auto& poly = hill.addComponent<engine::PolygonCollider2D>();
        poly.points = h.outline();
        poly.friction = layout.hillFriction;
        poly.restitution = layout.hillRestitution;
    }
    // Runs last, when the chain and hills are set up; without a painter the chunk gets colliders
    // only.
    if (painter) painter(chunk, shape);
    return chunk;
}

} // namespace game
