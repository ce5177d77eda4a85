#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace platform {

class HouseAdTimer;

/// The rewarded video's clip: an animal leaves the ramp, flies an arc over the hills and collects the
/// coins on its way, in time with the video's timer.
class HouseVideoClip : public engine::Component {
public:
    engine::Ref<HouseAdTimer> timer;
    engine::Ref<engine::RectTransform> hero;
    /// The progress bar's fill, stretched from the left.
    engine::Ref<engine::RectTransform> progress;
    std::vector<engine::Ref<engine::GameObject>> coins;
    /// The clip's stage, in canvas units: where the flight starts and ends, and its top.
    float left = -380.0f;
    float right = 420.0f;
    float ground = -115.0f;
    float apex = 120.0f;
    float barWidth = 880.0f;

protected:
    void awake() override { setRunsWhilePaused(true); }
    void lateUpdate() override;
};

} // namespace platform
