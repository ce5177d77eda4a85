#pragma once

#include "engine/core/Ref.hpp"

#include <cstddef>
#include <deque>

namespace engine {
class GameObject;
}

namespace game {

/// What one spawner has placed, oldest first. Pickups the hero has left far behind (and that the camera no
/// longer shows) are destroyed, so however far a run goes only the stretch around the hero stays alive.
class SpawnTrail {
public:
    /// How far behind the hero's furthest x a placement must be before it may go.
    static constexpr float kKeepBehind = 40.0f;
    /// Extra room left of the camera's view: a set's coins reach to the right of its own position.
    static constexpr float kViewMargin = 20.0f;

    void add(engine::GameObject& placed);
    /// Destroys the oldest placements that lie behind both `furthestX` - kKeepBehind and the camera's left
    /// edge (less the margin); forgets the ones already gone.
    void prune(float furthestX);
    /// Placements still alive.
    std::size_t liveCount() const;

private:
    std::deque<engine::Ref<engine::GameObject>> placed_;
};

} // namespace game
