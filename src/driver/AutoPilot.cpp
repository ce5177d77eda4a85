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
    return v.nose.y > kNoseUp && v.nose.y < kNoseSteep;
}

void AutoPilot::poll(engine::InputState& next) {
    // A click is a press in one frame and the release in the next.
    if (adClick_ == AdClick::Pressed) {
        next.mouseHeld[0] = false;
        adClick_ = AdClick::Released;
        return;
    }
    adClick_ = AdClick::None;
    if (const std::optional<engine::Vec2> at = adClose_ ? adClose_() : std::nullopt) {
        next.pointer = *at;
        next.mouseHeld[0] = true;
        adClick_ = AdClick::Pressed;
        return;
    }
    std::optional<PilotView> view = eyes_ ? eyes_() : std::nullopt;
    if (view && view->paused) return;
    bool press = view && wantsPress(*view);
    // Held, then let go, over and over while the panel stays: a press that was still held when it opened
    // does not count as its tap.
    panelFrames_ = panelUp_ && panelUp_() ? panelFrames_ + 1 : 0;
    if (panelFrames_ > 0) press = (panelFrames_ - 1) % (kTapHold + kTapRest) >= kTapRest;
    overFrames_ = view && view->jumpOver ? overFrames_ + 1 : 0;
    next.key(engine::Key::Space) = press || overFrames_ == kRestartDelay;
}

} // namespace driver
