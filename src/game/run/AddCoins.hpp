#pragma once

#include "game/run/CoinSetSpawner.hpp"

namespace game {

/// Places a coin set every `xStep` at one height. A failed chance test only delays the set by a frame.
/// Sits on the run-state object; the two-player start switches it off.
class AddCoins : public CoinSetSpawner {
public:
    /// The set is placed at y = startY - 5.
    float startY = 10.0f;
    float xStep = 15.0f;
    /// Chance per frame that the waiting set is placed, percent.
    float atsiradimoTikimybe = 80.0f;

protected:
    void spawnAt(float heroX) override;
};

} // namespace game
