#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// A background layer lifted with the camera's height: y = max(start y + camera y * koef, minriba).
class VerticalParallax : public engine::Component {
public:
    float koef = 2.0f;
    /// The lowest height the layer may take (scene data).
    float minriba = 0.0f;
    engine::Ref<engine::GameObject> camera;

protected:
    void start() override;
    void update() override;

private:
    /// The layer's height when it started.
    float yp = 0.0f;
};

} // namespace game
