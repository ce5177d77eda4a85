// Lays out the cross-promotion panel's frame and shows its banner.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Places the promotion's frame (this object's parent) for the layout, and shows the banner or hides the
/// panel when the panel's animations say so.
class promoP_appear : public engine::Component {
public:
    /// The banner picture object (scene data).
    engine::Ref<engine::GameObject> promoImage;

    /// Frame scale and anchored position for each layout.
    static constexpr float kLandscapeScale = 1.2f;
    static constexpr engine::Vec2 kLandscapePosition{434.0f, -264.0f};
    static constexpr float kPortraitScale = 0.9f;
    static constexpr engine::Vec2 kPortraitPosition{158.0f, -288.0f};

    void appearPromo();
    /// Hides the whole panel.
    void disappear();

protected:
    void start() override;
};

} // namespace game
