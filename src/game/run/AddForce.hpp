// One push to the right for a body when it starts.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Gives its own object's physics body one push to the right when it starts.
class AddForce : public engine::Component {
public:
    float forceSpeed = 20.0f;

protected:
    void start() override;
};

} // namespace game
