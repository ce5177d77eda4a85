#include "game/run/AddCoinsLast.hpp"

#include "engine/core/Random.hpp"

namespace game {

void AddCoinsLast::spawnAt(float heroX) {
    // A spacing that can never move forward would stack a column on the same spot every frame.
    if (nextAfterMax <= 0.0f || !nextInReach(heroX)) return;
    for (int i = 0; i < kiekEiluciuIVirsu && !sets.empty(); ++i)
        placeSet(perspective, startY + static_cast<float>(i) * yStep);
    perspective += engine::Random::global().range(nextAfterMin, nextAfterMax);
}

} // namespace game
