// Keeps the in-run background under the camera ("fonas": background).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// On the main camera: keeps the in-run background under the camera sideways.
class FonasFollow : public engine::Component {
public:
    /// The in-run background root.
    engine::Ref<engine::GameObject> fonas;

protected:
    void update() override;
};

} // namespace game
