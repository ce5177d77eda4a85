#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/GradientRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

/// Darkens the sky as the camera climbs: the gradient's upper stops and the camera's background move toward
/// `night`, and the sprites under `nightSky` (stars, the moon) fade in. Below `from` everything is as built.
class AltitudeSky : public engine::Component {
public:
    engine::Ref<engine::GradientRenderer> sky;
    engine::Ref<engine::GameObject> nightSky;
    engine::Ref<engine::Camera> camera;
    float from = 0.0f;
    float to = 1.0f;
    engine::Color night = engine::Color::black();

    /// 0 at or below `from`, 1 at or above `to`, eased between.
    static float darkness(float height, float from, float to);

protected:
    void start() override;
    void update() override;

private:
    std::vector<engine::GradientRenderer::Stop> day;
    engine::Color dayBackground;
    std::vector<engine::Ref<engine::SpriteRenderer>> nightSprites;
    float nightAlpha = -1.0f; // as last given to the night sprites, none yet
};

} // namespace game
