#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class SpriteRenderer;
}

namespace sandbox {

/// A repeating background band that rides with the camera and scrolls its texture instead of moving:
/// `depth` 0 stays put like the horizon, 1 passes at the camera's speed; `drift` adds a slow wind in texture
/// widths per second. The layer also sinks by `rise` of the camera's height so hills stay on the horizon.
class ParallaxLayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;
    float depth = 0.2f;
    float drift = 0.0f;
    float rise = 0.3f;
    /// World width of one copy of the texture.
    float tileWidth = 32.0f;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
    float baseY_ = 0.0f;
};

} // namespace sandbox
