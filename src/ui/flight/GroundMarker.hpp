#pragma once

#include "engine/core/Component.hpp"

#include <optional>

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine

namespace game {

class GroundStreamer;

/// Points down at the ground while it is below the view: shows `marker` with the distance from the view's
/// bottom edge to the ground under the camera in `label` ("123m"), and hides it when the ground is in view.
class GroundMarker : public engine::Component {
public:
    engine::Ref<GroundStreamer> ground;
    engine::Ref<engine::GameObject> marker;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Camera> camera;
    /// No marker left of this: over the launch site the ramp stands between the hero and the ground.
    float fromX = 0.0f;

    /// Ground closer than this under the view's edge needs no marker: it is about to come into view.
    static constexpr float kShowFrom = 5.0f;

    /// Whole metres from the view's bottom edge down to the ground, or nothing while it is nearer than
    /// `kShowFrom`.
    static std::optional<int> metresBelow(float cameraY, float viewHalfHeight, float groundY);

protected:
    void update() override;

private:
    int shown = -1;
};

} // namespace game
