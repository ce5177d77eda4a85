#include "driver/AutoPilot.hpp"

#include "scenes/world/WorldLayout.hpp"

namespace driver {

bool AutoPilot::wantsPress(const PilotView& v) {
    if (!v.controllerOn || !v.inputOpen || v.energy <= 0.0f) {
        tapPhase_ = 0;
        return false;
    }
    // Pressing on the ramp would end the ramp push early: wait for the release.
    if (v.partsFrozen && v.x <= scenes::layout::kReleaseX) return false;
    if (v.clearance < kGroundClearance || v.speed < kStuckSpeed) {
        bool press = tapPhase_ < kTapHold;
        tapPhase_ = (tapPhase_ + 1) % (kTapHold + kTapRest);
        return press;
    }
    tapPhase_ = 0;
    return v.nose.y > kNoseUp;
}

void AutoPilot::poll(engine::InputState& next) {
    std::optional<PilotView> view = eyes_ ? eyes_() : std::nullopt;
    if (view && view->paused) return;
    next.key(engine::Key::Space) = view && wantsPress(*view);
    overFrames_ = view && view->jumpOver ? overFrames_ + 1 : 0;
    next.key(engine::Key::Enter) = overFrames_ == kRestartDelay;
}

} // namespace driver
