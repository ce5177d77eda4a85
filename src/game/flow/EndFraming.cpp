/*
 * Eases the camera's position and view size towards a framing that is worked out once per showing.
 * `onEnable` clears the target; the first `update` that finds the camera, the hero and the
 * window's rectangle measures them and fixes both ends of the move. That update and later ones
 * blend between the ends by elapsed time, so a hero that moves meanwhile is not followed.
 */
#include "game/flow/EndFraming.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/CameraFollow.hpp"

#include <algorithm>

namespace game {

// A square canvas counts as wide. On a 1920 by 1080 canvas with the window's left edge at 1200,
// the free part is 1200 by 1080. A window reaching the left edge leaves no width, which the
// callers check for.
engine::RectTransform::Rect EndFraming::freePart(const engine::RectTransform::Rect& window,
                                                 engine::Vec2 canvas) {
    const float windowTop = window.y + window.h;
    if (canvas.y > canvas.x) return {0.0f, windowTop, canvas.x, canvas.y - windowTop};
    return {0.0f, 0.0f, window.x, canvas.y};
}

engine::Vec2 EndFraming::cameraFor(engine::Vec2 hero, const engine::RectTransform::Rect& free,
                                   engine::Vec2 canvas, engine::Vec2 halfSize) {
    if (free.w <= 0.0f || free.h <= 0.0f || canvas.x <= 0.0f || canvas.y <= 0.0f) return hero;
    // How far the free part's centre lies from the canvas centre, as a share of the canvas. The
    // camera moves the opposite way: a centre at 600 of 1920 gives -0.1875, so with a half width
    // of 8 the camera goes 3 units right of the hero.
    const engine::Vec2 share{free.center().x / canvas.x - 0.5f, free.center().y / canvas.y - 0.5f};
    return {hero.x - share.x * 2.0f * halfSize.x, hero.y - share.y * 2.0f * halfSize.y};
}

namespace {

/// The box round the centres of the hero's whole rig (the main body and its parts): a giraffe lying with its
/// neck out reaches far from its body.
struct Box {
    engine::Vec2 low, high;
};
// Starts from the main body, so a hero without a parent gives a box of no size. Only direct
// children with a rigid body widen it.
Box rigBox(const engine::Rigidbody2D& hero) {
    const engine::Vec2 main = hero.transform().position().xy();
    Box box{main, main};
    const engine::GameObject* rig = hero.gameObject().parent();
    if (!rig) return box;
    for (const engine::GameObject* part : rig->children()) {
        if (!part->getComponent<engine::Rigidbody2D>()) continue;
        const engine::Vec2 at = part->transform().position().xy();
        box.low = {std::min(box.low.x, at.x), std::min(box.low.y, at.y)};
        box.high = {std::max(box.high.x, at.x), std::max(box.high.y, at.y)};
    }
    return box;
}

} // namespace

void EndFraming::onEnable() {
    target_.reset();
    elapsed_ = 0.0f;
}

void EndFraming::update() {
    if (target_ && elapsed_ >= easeTime) return; // framed: nothing to look up any more
    engine::GameObject* camera = engine().findWithTag(tags::kMainCamera);
    auto* view = camera ? camera->getComponent<engine::Camera>() : nullptr;
    auto* follow = camera ? camera->getComponent<CameraFollow>() : nullptr;
    engine::Rigidbody2D* hero = follow ? follow->player.get() : nullptr;
    auto* rect = getComponent<engine::RectTransform>();
    // Returns before the clock advances, so the ease starts in full once everything is found.
    if (!view || !hero || !rect) return;
    const engine::Vec3 here = camera->transform().position();
    if (!target_) {
        const engine::Vec2 canvas = engine::Canvas::size();
        const engine::RectTransform::Rect free = freePart(rect->canvasRect(), canvas);
        const Box box = rigBox(*hero);
        // The view size at which the rig and its margin fill the free part's width or height.
        const float perSize =
            view->orthographicSize > 0.0f ? view->viewHalfHeight() / view->orthographicSize : 1.0f;
        const float aspect = canvas.y > 0.0f ? canvas.x / canvas.y : 1.0f;
        const engine::Vec2 extent = box.high - box.low + engine::Vec2{2.0f * margin, 2.0f * margin};
        float fit = view->orthographicSize;
        if (free.w > 0.0f && free.h > 0.0f) {
            // The half height at which the extent fills the free part, by height and by width; the
            // larger one fits both. For an extent of 10 by 6 in a free 1200 by 1080 of 1920 by
            // 1080, height needs 3 and width 4.5, so 4.5 is taken.
            const float halfHeight = std::max(extent.y * canvas.y / (2.0f * free.h),
                                              extent.x * canvas.x / (2.0f * free.w * aspect));
            fit = halfHeight / perSize;
        }
        fromSize_ = view->orthographicSize;
        // The view never narrows. The inner `max` keeps the clamp's bounds in order when the view
        // already exceeds `widestSize`: a start of 9 with a limit of 8 stays 9.
        toSize_ = std::clamp(fit, fromSize_, std::max(fromSize_, widestSize));
        const float halfHeight = toSize_ * perSize;
        from_ = here.xy();
        target_ = cameraFor((box.low + box.high) * 0.5f, free, canvas, {halfHeight * aspect, halfHeight});
    }
    if (elapsed_ >= easeTime) return;
    // The screen runs over a paused game too.
    elapsed_ = std::min(easeTime, elapsed_ + engine::Time::unscaledDeltaTime());
    const float u = easeTime > 0.0f ? elapsed_ / easeTime : 1.0f;
    const float eased = engine::smoothstep(u);
    const engine::Vec2 at = from_ + (*target_ - from_) * eased;
    camera->transform().setPosition({at.x, at.y, here.z});
    view->orthographicSize = fromSize_ + (toSize_ - fromSize_) * eased;
}

} // namespace game
