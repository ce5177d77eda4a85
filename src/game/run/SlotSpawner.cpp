#include "game/run/SlotSpawner.hpp"

#include "game/run/SpawnChance.hpp"

namespace game {

void SlotSpawner::prepare() {
    tempPerspective = perspective;
}

void SlotSpawner::spawnAt(float heroX) {
    // Without a forward step every frame would stack another pickup on the same slot.
    if (nextX <= 0.0f || !nextInReach(heroX)) return;
    if (passesChance(atsiradimoTikimybe)) place(pickup(), perspective, startY - 5.0f);
    perspective += nextX;
}

} // namespace game
