/*
 * Keeps a sliding window of ground chunks around a moving x. Each update reads the followed body's
 * position, drops chunks outside the window and builds the indices that are absent. Terrain
 * supplies the shape, this code turns it into colliders, and the optional painter adds the look.
 */
#include "scenes/world/GroundStreamer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "scenes/world/WorldLayout.hpp"

namespace scenes {

using namespace layout;

void GroundStreamer::awake() {
    // Lays ground around x 0 without needing a hero yet.
    streamAround(0.0f);
}

void GroundStreamer::update() {
    engine::Rigidbody2D* hero = follow ? follow() : nullptr;
    if (hero) streamAround(hero->position().x);
}

void GroundStreamer::streamAround(float x) {
    int first = Terrain::chunkIndexAt(x - kStreamBehind);
    int last = Terrain::chunkIndexAt(x + kStreamAhead);
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // With origin 10, length 200 and a reach of 120 behind and 320 ahead, x 0 keeps chunks -1
        // to 1. An entry whose object has gone is erased too, so the loop below rebuilds it.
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
    engine::GameObject& chunk = engine().createObject("ground", &gameObject());
    auto& chain = chunk.addComponent<engine::EdgeCollider2D>();
    chain.points = shape.surface;
    chain.friction = kGroundFriction;
    chain.restitution = kGroundRestitution;
    for (const HillShape& h : shape.hills) {
        engine::GameObject& hill = engine().createObject("hill", &chunk);
        auto& poly = hill.addComponent<engine::PolygonCollider2D>();
        poly.points = h.outline();
        poly.friction = kHillFriction;
        poly.restitution = kHillRestitution;
    }
    if (painter) painter(chunk, shape);
    return chunk;
}

} // namespace scenes
