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
    if (!captured_) {
        landscapePosition_ = rt->anchoredPosition;
        landscapeSize_ = rt->sizeDelta;
        landscapeScale_ = rt->scale();
        landscapeAnchorMin_ = rt->anchorMin;
        landscapeAnchorMax_ = rt->anchorMax;
        landscapePivot_ = rt->pivot;
        captured_ = true;
    }
    const bool upright = portrait();
    appliedPortrait_ = upright;
    if (!upright) {
        rt->anchoredPosition = landscapePosition_;
        rt->sizeDelta = landscapeSize_;
        rt->setScale(landscapeScale_);
        rt->anchorMin = landscapeAnchorMin_;
        rt->anchorMax = landscapeAnchorMax_;
        rt->pivot = landscapePivot_;
        return;
    }
    if (anchor) {
        rt->anchorMin = *anchor;
        rt->anchorMax = *anchor;
        rt->pivot = *anchor;
    }
    rt->anchoredPosition = position.value_or(landscapePosition_);
    rt->sizeDelta = size.value_or(landscapeSize_);
    float s = scale;
    if (fitWidth > 0.0f && rt->sizeDelta.x > 0.0f) {
        s = std::max(landscapeScale_.x, std::min(scale, fitWidth * Canvas::size().x / rt->sizeDelta.x));
    }
    rt->setScale({s, s});
}

void PortraitLayout::update() {
    if (appliedPortrait_ != portrait()) apply();
}

} // namespace engine
