/*
 * Switches a RectTransform between its captured landscape values and the portrait ones when the
 * canvas's orientation changes.
 */
#include "engine/ui/PortraitLayout.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine {

bool PortraitLayout::portrait() {
    const Vec2 s = Canvas::size();
    return s.y > s.x;
}

void PortraitLayout::apply() {
    auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    // Captured only on the first call, while the values are still the landscape ones; a later
    // capture could store the portrait arrangement.
    if (!captured_) {
        landscapePosition_ = rt->anchoredPosition();
        landscapeSize_ = rt->sizeDelta();
        landscapeScale_ = rt->scale();
        landscapeAnchorMin_ = rt->anchorMin();
        landscapeAnchorMax_ = rt->anchorMax();
        landscapePivot_ = rt->pivot();
        captured_ = true;
    }
    const bool upright = portrait();
    appliedPortrait_ = upright;
    if (!upright) {
        rt->setAnchoredPosition(landscapePosition_);
        rt->setSizeDelta(landscapeSize_);
        rt->setScale(landscapeScale_);
        rt->setAnchors(landscapeAnchorMin_, landscapeAnchorMax_);
        rt->setPivot(landscapePivot_);
        return;
    }
    if (anchor) {
        rt->setAnchors(*anchor, *anchor);
        rt->setPivot(*anchor);
    }
    rt->setAnchoredPosition(position.value_or(landscapePosition_));
    rt->setSizeDelta(size.value_or(landscapeSize_));
    float s = scale;
    if (fitWidth > 0.0f && rt->sizeDelta().x > 0.0f) {
        // With `scale` 2, `fitWidth` 0.9, a canvas 1000 wide, a width of 600 and a landscape scale
        // of 1, this gives min(2, 1.5) = 1.5.
        s = std::max(landscapeScale_.x, std::min(scale, fitWidth * Canvas::size().x / rt->sizeDelta().x));
    }
    rt->setScale({s, s});
}

void PortraitLayout::update() {
    // An unset `appliedPortrait_` differs from both answers, so `apply` is tried again until a
    // RectTransform is there.
    if (appliedPortrait_ != portrait()) apply();
}

} // namespace engine
