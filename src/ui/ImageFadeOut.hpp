#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class RawImage;
}

namespace game {

/// Fades the cross-promotion picture to transparent white once the panel is closed.
class ImageFadeOut : public engine::Component {
public:
    /// Fixed: the fade's speed is not scene data.
    static constexpr float fadeSpeed = 15.0f;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::RawImage> image;
};

} // namespace game
