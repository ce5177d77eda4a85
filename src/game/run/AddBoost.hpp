// The boost pickup spawner.
#pragma once

#include "game/run/SlotSpawner.hpp"

#include <string>

namespace game {

/// Places boost pickups ahead of the hero. Sits on the object tagged "ScoreM".
class AddBoost : public SlotSpawner {
public:
    AddBoost() {
        startY = 7.0f;
        nextX = 30.0f;
    }

    /// The boost pickup template (a prefab name).
    std::string boost;

protected:
    const std::string& pickup() const override { return boost; }
};

} // namespace game
