#include "game/run/AddCoins.hpp"

#include "game/run/SpawnChance.hpp"

namespace game {

void AddCoins::spawnAt(float heroX) {
    // Without a forward step every frame would stack another set on the same spot.
    if (xStep <= 0.0f || heroX <= perspective - 10.0f) return;
    if (!passesChance(atsiradimoTikimybe)) return;
    if (!sets.empty())
        place(sets[static_cast<std::size_t>(pickIndex(static_cast<int>(sets.size())))], perspective,
              startY - 5.0f, true);
    perspective += xStep;
}

} // namespace game
