#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {
struct GroundChunk;
}

namespace scenes {

/// The look of one chunk of ground under its object: dirt, turf, hills, decorations, clouds and the distance
/// signs every 100 m. Decorations come from their own generator seeded by `seed` and the chunk.
void paintGroundChunk(engine::GameObject& chunk, const game::GroundChunk& shape, std::uint64_t seed);

} // namespace scenes
