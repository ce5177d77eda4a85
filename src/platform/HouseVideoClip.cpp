/*
 * Poses the clip from the timer's elapsed share alone, so hero, coins and bar stay in step and no
 * position accumulates between frames.
 */
#include "platform/HouseVideoClip.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "platform/HouseAdTimer.hpp"

#include <algorithm>

namespace platform {

void HouseVideoClip::lateUpdate() {
    if (!timer || !hero) return;
    const float t = std::clamp(timer->elapsed() / timer->seconds, 0.0f, 1.0f);
    // With the default stage, t = 0.5 gives x = 20 and y = -115 + 4 * 235 * 0.25 = 120, the apex.
    const float x = left + (right - left) * t;
    // A parabola through the take-off, the top and the landing.
    const float y = ground + 4.0f * (apex - ground) * t * (1.0f - t);
    hero->setAnchoredPosition({x, y});
    for (auto& coin : coins) {
        auto* rt = coin ? coin->getComponent<engine::RectTransform>() : nullptr;
        if (rt && rt->anchoredPosition().x < x) coin->setActive(false);
    }
    if (progress) progress->setSizeDelta({barWidth * t, progress->sizeDelta().y});
}

} // namespace platform
