#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"

namespace engine {
class Rigidbody2D;
class Camera;
} // namespace engine

namespace game {

/// On the main camera: follows the chosen hero with separate x and y smoothing, never shows left of x = -18
/// or below y = -1, and zooms out while the hero is fast.
class CameraFollow : public engine::Component {
public:
    float lerpKoefX = 0.3f;
    float lerpKoefY = 0.3f;
    float startZoomAtGirraffeSpeed = 15.0f;
    float cameraZoomTo = 5.5f;
    float zoomLerp = 0.1f;
    engine::Ref<engine::Rigidbody2D> giraffe;
    engine::Ref<engine::Rigidbody2D> rhino;
    engine::Ref<engine::Rigidbody2D> pug;
    engine::Ref<engine::Rigidbody2D> croco;
    /// The body being followed.
    engine::Ref<engine::Rigidbody2D> player;

    /// View size while the hero is slow.
    static constexpr float kSlowSize = 3.3f;
    static constexpr float kMinX = -18.0f;
    static constexpr float kMinY = -1.0f;

    /// Smoothing for the mode and powerups, and the hero the profile has chosen.
    void updateHero();
    /// Turns to the chosen hero whenever `heroChosen` fires, for as long as this component lives.
    void listen(engine::Signal<>& heroChosen);
    /// The smoothing both axes get for the current mode and stronger-thrust level.
    static float smoothing();

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Connection heroChosen_;
};

} // namespace game
