#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

/// On the hero's direction marker (a child of its main body): in flight it points along the nose, where the
/// thrust pushes; once the hero lies still it turns to point up over the body, since a press on the ground
/// jumps the hero up, and a marker aimed into the turf would tell the player nothing.
class RestingMarker : public engine::Component {
public:
    /// Below this speed (units per second) the hero counts as lying still.
    float stillSpeed = 0.5f;
    /// How far above the body's centre the marker floats while the hero rests.
    float lift = 1.2f;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Vec3 home;
    /// 0 in flight pose, 1 in resting pose; eased between them so the turn is visible, not a jump.
    float rest = 0.0f;
};

} // namespace game
