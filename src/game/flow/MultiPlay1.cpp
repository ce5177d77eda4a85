#include "game/flow/MultiPlay1.hpp"

#include "game/flow/ChooseMode.hpp"

namespace game {

void MultiPlay1::multiPlay() {
    chooseMode(*this, whichMulti, shop.get(), nextDefaultButton.get());
}

} // namespace game
