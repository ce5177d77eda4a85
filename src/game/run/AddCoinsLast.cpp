#include "game/run/AddCoinsLast.hpp"

#include "engine/core/Random.hpp"
#include "game/run/SpawnChance.hpp"

namespace game {

void AddCoinsLast::spawnAt(float heroX) {
    // A spacing that can never move forward would stack a column on the same spot every frame.
    if (nextAfterMax <= 0.0f || heroX <= perspective - 10.0f) return;
    const int count = static_cast<int>(sets.size());
    for (int i = 0; i < kiekEiluciuIVirsu && count > 0; ++i) {
        place(sets[static_cast<std::size_t>(pickIndex(count))], perspective,
              startY + static_cast<float>(i) * yStep, true);
    }
    perspective += engine::Random::global().range(nextAfterMin, nextAfterMax);
}

} // namespace game
