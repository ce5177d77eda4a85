#pragma once

#include "engine/core/Component.hpp"
#include "game/run/SpawnTrail.hpp"

#include <cstddef>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// What every spawner shares: the four heroes' main bodies, the one the profile has chosen, the x of the
/// next placement and the trail of what it placed. Each frame it hands the chosen hero's x to `spawnAt`, then
/// lets go of the placements the hero has left far behind.
class HeroSpawner : public engine::Component {
public:
    /// x of the next placement.
    float perspective = 10.0f;
    engine::Ref<engine::GameObject> giraffe;
    engine::Ref<engine::GameObject> rhino;
    engine::Ref<engine::GameObject> pug;
    engine::Ref<engine::GameObject> croco;

    /// Placements of this spawner still alive.
    std::size_t livePlacements() const { return trail_.liveCount(); }

protected:
    void start() override;
    void update() override;

    /// Runs before the hero is chosen when the spawner starts.
    virtual void prepare() {}
    /// One frame of the spawner's own rule, with the chosen hero at x.
    virtual void spawnAt(float heroX) = 0;
    /// Whether the hero at x has come within 10 of the next placement, so that it is placed ahead of the
    /// hero's view.
    bool nextInReach(float heroX) const { return heroX > perspective - kReach; }
    /// A copy of the named template at (x, y), no rotation; nothing for an empty or unknown name. A
    /// `reusable` one (whose parts only ever go by being destroyed) may be one left behind earlier.
    void place(const std::string& prefab, float x, float y, bool reusable = false);

private:
    static constexpr float kReach = 10.0f;

    engine::Ref<engine::GameObject> player;
    float furthestX_ = -1e30f;
    float lastPerspective_ = 0.0f;
    SpawnTrail trail_;
};

} // namespace game
