#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace engine {
class Rigidbody2D;
}

namespace game {

/// The loose body parts of a hero rig, beside its main body, as the rig's builder made them: the first one
/// tells whether the rig still rides the ramp (its rotation stays frozen until the release).
class RigParts {
public:
    /// In the order the builder made them.
    std::vector<engine::Ref<engine::Rigidbody2D>> bodies;

    /// The ramp phase lasts while the first part's rotation is frozen.
    bool onRamp() const;
    void unfreeze();
    void setGravity(float scale);
    /// Centre of mass of the main body and the parts hinged to the rig, in world space.
    engine::Vec2 centre(const engine::Rigidbody2D& main) const;
};

} // namespace game
