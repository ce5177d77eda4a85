// Puts a hero's rig back on the ramp for the next jump.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <vector>

namespace game {

/// On a hero's rig group: remembers each child's starting pose so the rig can be put back on the ramp for the
/// next two-player turn.
class Setup : public engine::Component {
public:
    std::vector<engine::Vec3> positions;
    /// Local rotations in degrees (our rotations are about z only).
    std::vector<float> rotations;
    std::vector<bool> fixedAngles;

protected:
    void start() override;
};

} // namespace game
