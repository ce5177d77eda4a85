#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <optional>

namespace engine {

/// Another arrangement of a user-interface object for a canvas taller than wide (a phone held upright),
/// where the landscape one leaves its controls small in a band of an empty screen. Applied when the object is
/// enabled and whenever the canvas turns between landscape and portrait; in landscape the object's own
/// position and scale are restored. Animations in between are left alone.
class PortraitLayout : public Component {
public:
    /// The anchored position in portrait; unset keeps the landscape one.
    std::optional<Vec2> position;
    /// The size in portrait; unset keeps the landscape one.
    std::optional<Vec2> size;
    /// Where both anchors and the pivot sit in portrait (0..1 of the parent); unset keeps the landscape
    /// ones. A panel kept at one side in landscape can sit at the bottom upright.
    std::optional<Vec2> anchor;
    /// The scale in portrait.
    float scale = 1.0f;
    /// When above zero, the portrait scale instead grows the object until it spans this share of the
    /// canvas's width, never past `scale`, never below its landscape scale.
    float fitWidth = 0.0f;

    /// Whether the current canvas is taller than wide.
    static bool portrait();
    /// Puts the object in the arrangement for the current canvas.
    void apply();

    void onEnable() override { apply(); }
    void update() override;

private:
    bool captured_ = false;
    Vec2 landscapePosition_{};
    Vec2 landscapeSize_{};
    Vec2 landscapeScale_{1.0f, 1.0f};
    Vec2 landscapeAnchorMin_{};
    Vec2 landscapeAnchorMax_{};
    Vec2 landscapePivot_{};
    std::optional<bool> appliedPortrait_;
};

} // namespace engine
