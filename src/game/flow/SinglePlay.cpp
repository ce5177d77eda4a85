#include "game/flow/SinglePlay.hpp"

#include "game/flow/ChooseMode.hpp"

namespace game {

void SinglePlay::singlePlay() {
    constexpr int kSinglePlayer = 0;
    chooseMode(*this, kSinglePlayer, shop.get(), nextDefaultButton.get());
}

} // namespace game
