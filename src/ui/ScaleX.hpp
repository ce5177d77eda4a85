// Stretches an element along x with the hero's progress.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Stretches its element along x with the hero's progress.
class ScaleX : public engine::Component {
public:
    /// Only its position is read.
    engine::Ref<engine::GameObject> giraffe;

protected:
    void update() override;
};

} // namespace game
