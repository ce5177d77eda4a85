/*
 * Passes the mode set in the scene on to `chooseMode`.
 */
#include "game/flow/MultiPlay1.hpp"

namespace game {

void MultiPlay1::multiPlay() {
    chooseMode(whichMulti);
}

} // namespace game
