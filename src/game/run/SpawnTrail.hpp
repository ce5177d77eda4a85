#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

/// What one spawner has placed, oldest first. Pickups the hero has left far behind (and that the camera no
/// longer shows) are destroyed, so however far a run goes only the stretch around the hero stays alive.
/// Placements made as reusable are switched off instead when nothing in them was taken, and placed again
/// from there: a copy made anew costs its objects, components and physics bodies every time.
class SpawnTrail {
public:
    /// How far behind the hero's furthest x a placement must be before it may go.
    static constexpr float kKeepBehind = 40.0f;
    /// Extra room left of the camera's view: a set's coins reach to the right of its own position.
    static constexpr float kViewMargin = 20.0f;

    void add(engine::GameObject& placed);
    /// A copy of `prefab` at `at`: a switched-off reusable one when there is one, else a new one.
    engine::GameObject& place(engine::Engine& engine, const std::string& prefab, engine::Vec3 at,
                              bool reusable);
    /// Destroys the oldest placements that lie behind both `furthestX` - kKeepBehind and the camera's left
    /// edge (less the margin); forgets the ones already gone.
    void prune(float furthestX);
    /// Placements still alive.
    std::size_t liveCount() const;

private:
    struct Placed {
        engine::Ref<engine::GameObject> object;
        /// The prefab of a reusable placement (else empty) and the objects in it when placed.
        std::string prefab;
        std::size_t parts = 0;
    };
    std::deque<Placed> placed_;
    /// Switched-off reusable placements by prefab.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> spare_;
};

} // namespace game
