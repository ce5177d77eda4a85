#pragma once

#include "game/run/CoinSetSpawner.hpp"

namespace game {

/// Places columns of coin sets stacked upwards, each column a random distance after the last.
/// Sits on the run-state object; the two-player start switches it off.
class AddCoinsLast : public CoinSetSpawner {
public:
    /// Sets in a column.
    int kiekEiluciuIVirsu = 10;
    /// y of the lowest set of a column.
    float startY = 30.0f;
    /// Vertical distance between the sets of a column.
    float yStep = 10.0f;
    float nextAfterMin = 5.0f;
    float nextAfterMax = 20.0f;

protected:
    void spawnAt(float heroX) override;
};

} // namespace game
