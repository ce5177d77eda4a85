#pragma once

#include "engine/core/Component.hpp"
#include "game/world/Terrain.hpp"

#include <functional>
#include <map>

namespace engine {
class Rigidbody2D;
}

namespace game {

/// On the "ground" root: keeps the chunks of ground (and their hills) around the followed hero built, adding
/// them ahead and removing them behind, so the ground never ends and its cost stays bounded. Each chunk is an
/// object named "ground" with the chunk's chain; its hills are children named "hill".
class GroundStreamer : public engine::Component {
public:
    /// Builds the look of a chunk under its object (the collider is added here).
    using ChunkPainter = std::function<void(engine::GameObject& chunk, const GroundChunk& shape)>;

    explicit GroundStreamer(Terrain terrain) : terrain_(std::move(terrain)) {}

    /// The body whose x decides which chunks live; until set, the area around x 0 is kept.
    std::function<engine::Rigidbody2D*()> follow;
    ChunkPainter painter;

    const Terrain& terrain() const { return terrain_; }
    std::size_t liveChunks() const { return chunks_.size(); }
    /// Builds and drops chunks for a hero at x.
    void streamAround(float x);

protected:
    void awake() override;
    void update() override;

private:
    void build(int index);
    engine::GameObject& buildChunk(const GroundChunk& shape);

    Terrain terrain_;
    std::map<int, engine::Ref<engine::GameObject>> chunks_;
};

} // namespace game
