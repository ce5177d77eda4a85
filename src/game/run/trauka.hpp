// The coin magnet's pull on one coin ("trauka" is Lithuanian for pull).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// The coin magnet's pull, on every coin and disabled until the hero's magnet range touches the coin: the
/// coin flies straight at the hero and is collected once it is closer than 1.
class trauka : public engine::Component {
public:
    /// Base pull speed, world units per second; the hero's own speed is added.
    float magnetSpeed = 30.0f;

protected:
    void start() override;
    void update() override;

private:
    /// The body the camera follows.
    engine::Ref<engine::Rigidbody2D> player;
};

} // namespace game
