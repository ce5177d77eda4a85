#pragma once

#include "game/run/HeroSpawner.hpp"

#include <string>
#include <vector>

namespace game {

/// What the coin spawners share: coin set templates, one picked at random for each set placed.
class CoinSetSpawner : public HeroSpawner {
public:
    /// Coin set templates (prefab names).
    std::vector<std::string> sets;

protected:
    /// One of `sets`, picked at random, at (x, y); nothing when there are none.
    void placeSet(float x, float y);
};

} // namespace game
