// The dimming backdrop behind the cross-promotion panel ("fonas" is Lithuanian for background).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Image;
}

namespace game {

/// The dimming backdrop behind the cross-promotion panel: eases toward a dark veil, or toward clear once any
/// promotion panel of this process has been closed.
class FonasFade : public engine::Component {
public:
    /// Set when the promotion panel closes; never cleared while the process lives.
    inline static bool fadeout = false;
    /// Share of the remaining way covered per second (scene data).
    float fadeSpeed = 0.0f;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Image> image;
};

} // namespace game
