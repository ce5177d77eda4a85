#include "game/run/SpawnChance.hpp"

#include "engine/core/Random.hpp"

namespace game {

// With 25, draws of 75 or more pass.
bool passesChance(float percent) {
    return engine::Random::global().range(0.0f, 100.0f) + percent >= 100.0f;
}

// The integer range leaves out `count` itself.
int pickIndex(int count) {
    return engine::Random::global().range(0, count);
}

} // namespace game
