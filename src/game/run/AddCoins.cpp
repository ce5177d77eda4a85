#include "game/run/AddCoins.hpp"

#include "game/run/SpawnChance.hpp"

namespace game {

void AddCoins::spawnAt(float heroX) {
    // Without a forward step every frame would stack another set on the same spot.
    if (xStep <= 0.0f || !nextInReach(heroX)) return;
    if (!passesChance(atsiradimoTikimybe)) return;
    placeSet(perspective, startY - 5.0f);
    perspective += xStep;
}

} // namespace game
