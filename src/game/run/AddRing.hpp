// The rim spawner.
#pragma once

#include "game/run/SlotSpawner.hpp"

#include <string>

namespace game {

/// Places rims ahead of the hero. Sits on the object tagged "ScoreM"; `startY` and `nextX` come from the
/// scene.
class AddRing : public SlotSpawner {
public:
    /// The rim template (a prefab name).
    std::string ring;

protected:
    const std::string& pickup() const override { return ring; }
};

} // namespace game
