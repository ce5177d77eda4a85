// Sizes the hero's thrust flame by the thrust powerup.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Sizes the thrust flame by the run's stronger-thrust level when it starts.
class scaleFire : public engine::Component {
protected:
    void start() override;
};

} // namespace game
