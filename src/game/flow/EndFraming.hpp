#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

#include <optional>

namespace game {

/// On the end window: once it shows, eases the main camera so that the hero lies in the middle of the part of
/// the screen the window leaves free (left of it on a wide screen, above it on an upright one) rather than
/// under it, widening the view if the hero's rig would not fit there.
class EndFraming : public engine::Component {
public:
    /// Seconds the camera takes to get there.
    float easeTime = 0.5f;

    /// World units kept clear round the hero's rig.
    float margin = 1.0f;
    /// The view never grows past this size to fit the hero.
    float widestSize = 8.0f;

    /// The part of a `canvas`-sized canvas that `window` (canvas units) leaves free: left of it on a wide
    /// canvas, above it on an upright one.
    static engine::RectTransform::Rect freePart(const engine::RectTransform::Rect& window,
                                                engine::Vec2 canvas);
    /// Where the camera looks for a hero at `hero` to sit in the middle of `free`, a part of the canvas, with
    /// a view of `halfSize` world units each way from its centre. The hero itself when nothing is free.
    static engine::Vec2 cameraFor(engine::Vec2 hero, const engine::RectTransform::Rect& free,
                                  engine::Vec2 canvas, engine::Vec2 halfSize);

protected:
    void onEnable() override;
    void update() override;

private:
    // Set on the first frame the window shows, once its layout for the screen's shape is in place.
    std::optional<engine::Vec2> target_;
    engine::Vec2 from_{};
    float fromSize_ = 0.0f;
    float toSize_ = 0.0f;
    float elapsed_ = 0.0f;
};

} // namespace game
