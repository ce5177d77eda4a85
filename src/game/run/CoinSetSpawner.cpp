/*
 * Places one randomly picked coin set, returning before pickIndex when there are none.
 */
#include "game/run/CoinSetSpawner.hpp"

#include "game/run/SpawnChance.hpp"

namespace game {

void CoinSetSpawner::placeSet(float x, float y) {
    if (sets.empty()) return;
    place(sets[static_cast<std::size_t>(pickIndex(static_cast<int>(sets.size())))], x, y, true);
}

} // namespace game
