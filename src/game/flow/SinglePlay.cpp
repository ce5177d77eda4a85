/*
 * Calls the shared `chooseMode` with mode 0, single player.
 */
#include "game/flow/SinglePlay.hpp"

namespace game {

void SinglePlay::singlePlay() {
    constexpr int kSinglePlayer = 0;
    chooseMode(kSinglePlayer);
}

} // namespace game
